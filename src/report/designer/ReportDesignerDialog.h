#pragma once

#include "DesignerDictionary.h"

#include "report/template/ReportTemplate.h"

#include <QDialog>

class DesignCanvas;
class DesignDocument;
class PropertyPanel;
class QAction;
class QTabBar;
class QToolBar;

// The modal report designer: a toolbar of objects and bands, the page canvas
// and the property panel, editing the template in place. "Kaydet" writes it
// to its file; closing with unsaved changes asks first, and changes not
// saved are taken back out of the template.
class ReportDesignerDialog : public QDialog
{
    Q_OBJECT

public:
    ReportDesignerDialog(ReportTemplate &report, const QString &templateFile, const DesignerDictionary &dictionary,
                         QWidget *parent = nullptr);
    ~ReportDesignerDialog() override;

    DesignDocument &document() { return *m_document; }
    DesignCanvas &canvas() { return *m_canvas; }
    const QString &templateFile() const { return m_templateFile; }
    bool wasSaved() const { return m_saved; }

    // Each returns whether it did its job; failures are told through MessageService.
    bool save();
    bool addObject(ReportObjectKind kind);
    bool addPicture(const QString &imageFile);
    bool addBand(ReportBandKind kind, const QString &dataSetName = {});
    void deleteCurrentBand();
    // Opens the text editor on the memo and records the edited text.
    void editMemoText(const QString &objectName);
    void editPageSetup();

    void done(int result) override;

private:
    void buildToolBar();
    QAction *addToolAction(const QString &text, const QIcon &icon, const QKeySequence &shortcut = {});
    QString bandForNewObject();
    bool insertObject(const ReportObject &object);
    void chooseBand(ReportBandKind kind);
    void choosePicture();
    void updateTitle();
    void updatePageTabs();
    void warn(const QString &text);
    bool confirmClose();

    ReportTemplate &m_report;
    QString m_templateFile;
    DesignerDictionary m_dictionary;
    DesignDocument *m_document = nullptr;
    DesignCanvas *m_canvas = nullptr;
    PropertyPanel *m_properties = nullptr;
    QToolBar *m_toolBar = nullptr;
    QTabBar *m_pageTabs = nullptr;
    bool m_saved = false;
};
