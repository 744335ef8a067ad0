#pragma once

#include "report/template/ReportTemplate.h"

#include <QObject>
#include <QStringList>
#include <QUndoStack>
#include <functional>

// The template being designed, edited in place, with the undo history of
// every change, the page shown and what is selected on it. All changes go
// through change(), so each one can be undone.
class DesignDocument : public QObject
{
    Q_OBJECT

public:
    // A template without pages gets one: A4, portrait, 10 mm margins.
    explicit DesignDocument(ReportTemplate &report, QObject *parent = nullptr);

    const ReportTemplate &report() const { return m_report; }
    const ReportPage &page() const { return m_report.pages.at(m_pageIndex); }
    int pageIndex() const { return m_pageIndex; }
    void setPageIndex(int index);
    QUndoStack &undoStack() { return m_undoStack; }
    bool isModified() const { return !m_undoStack.isClean(); }

    const QStringList &selectedObjects() const { return m_selectedObjects; }
    // The band new objects and pasted objects go into; the band of the first
    // selected object when objects are selected.
    const QString &currentBand() const { return m_currentBand; }
    void select(const QStringList &objects);
    void setCurrentBand(const QString &band);

    using Edit = std::function<void(ReportTemplate &report)>;
    using PageEdit = std::function<void(ReportPage &page)>;
    // Applies `edit` to a copy of the template and records it as one step,
    // selecting `selectionAfter` (the present selection when empty and the
    // objects are still there). Nothing is recorded when nothing changed.
    void change(const QString &text, const Edit &edit, const QStringList &selectionAfter = {});
    void changePage(const QString &text, const PageEdit &edit, const QStringList &selectionAfter = {});

    // The objects last copied, pasted into the current band.
    void copySelection();
    void paste();
    void deleteSelection();

    // The state last saved: on discard the template goes back to it.
    void markSaved();
    void discardChanges();

    // For undo and redo steps only.
    void replaceTemplate(const ReportTemplate &report, const QStringList &selection);

signals:
    void templateChanged();
    void selectionChanged();

private:
    void keepSelectionValid();

    ReportTemplate &m_report;
    ReportTemplate m_saved;
    int m_pageIndex = 0;
    QUndoStack m_undoStack;
    QStringList m_selectedObjects;
    QString m_currentBand;
    QList<ReportObject> m_clipboard;
};
