#pragma once

#include "report/template/ReportTemplate.h"

#include <QUndoCommand>

class DesignDocument;

// One undoable edit, kept as the template before and after it. Templates
// share their lists implicitly, so a step costs little more than what it
// changed, and every kind of edit undoes the same proven way.
class TemplateChangeCommand : public QUndoCommand
{
public:
    TemplateChangeCommand(DesignDocument &document, const QString &text, ReportTemplate before,
                          ReportTemplate after, QStringList selectionAfter);

    void undo() override;
    void redo() override;

private:
    DesignDocument &m_document;
    ReportTemplate m_before;
    ReportTemplate m_after;
    QStringList m_selectionBefore;
    QStringList m_selectionAfter;
};
