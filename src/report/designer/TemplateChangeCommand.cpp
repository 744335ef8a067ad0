/*
 * Each edit is stored as two whole templates, and redo and undo simply hand the document the after
 * or before template with its selection.
 */
#include "TemplateChangeCommand.h"

#include "DesignDocument.h"

// The selection before is read from the document here, so the command must be built while the
// document still shows the selection the edit started from.
TemplateChangeCommand::TemplateChangeCommand(DesignDocument &document, const QString &text, ReportTemplate before,
                                             ReportTemplate after, QStringList selectionAfter)
    : QUndoCommand(text),
      m_document(document),
      m_before(std::move(before)),
      m_after(std::move(after)),
      m_selectionBefore(document.selectedObjects()),
      m_selectionAfter(std::move(selectionAfter))
{
}

void TemplateChangeCommand::undo()
{
    m_document.replaceTemplate(m_before, m_selectionBefore);
}

void TemplateChangeCommand::redo()
{
    m_document.replaceTemplate(m_after, m_selectionAfter);
}
