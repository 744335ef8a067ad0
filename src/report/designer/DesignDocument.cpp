/*
 * Keeps the template being designed, which the caller owns and this class edits in place, with its
 * undo history, a saved snapshot, the page shown, the selection and the current band. Every edit
 * runs on a copy in change(), and only a changed copy becomes an undo command carrying the before
 * and after templates and the selection to show. Undo and redo come back through
 * replaceTemplate(), which swaps template and selection in and emits both signals. Selection names
 * are checked against the shown page whenever they are set.
 */
#include "DesignDocument.h"

#include "BandEdits.h"
#include "ObjectEdits.h"
#include "TemplateChangeCommand.h"

#include "report/template/ReportUnits.h"

using namespace Qt::StringLiterals;

namespace {

ReportPage newPage()
{
    ReportPage page;
    page.name = u"Page1"_s;
    page.paperSize = ReportPage::paperSizeA4;
    page.orientation = PageOrientation::Portrait;
    page.paperWidth = 210.0;
    page.paperHeight = 297.0;
    page.margins = QMarginsF(10.0, 10.0, 10.0, 10.0);
    return page;
}

} // namespace

DesignDocument::DesignDocument(ReportTemplate &report, QObject *parent) : QObject(parent), m_report(report)
{
    if (m_report.pages.isEmpty())
        m_report.pages.append(newPage());
    // The snapshot is taken after any page is added, so a fresh page counts as saved.
    m_saved = m_report;
}

void DesignDocument::setPageIndex(int index)
{
    if (index == m_pageIndex || index < 0 || index >= m_report.pages.size())
        return;
    m_pageIndex = index;
    // The selected names belong to the old page, so selection and band are cleared.
    m_selectedObjects.clear();
    m_currentBand.clear();
    emit templateChanged();
    emit selectionChanged();
}

void DesignDocument::select(const QStringList &objects)
{
    QStringList valid;
    for (const QString &name : objects) {
        // Unknown names and repeats are dropped: A, X, A with no X on the page becomes A. With no
        // valid name left the current band stays as it was.
        if (ObjectEdits::find(page(), name) && !valid.contains(name))
            valid.append(name);
    }
    QString band = m_currentBand;
    if (!valid.isEmpty())
        band = ObjectEdits::bandOf(page(), valid.first())->name;
    if (valid == m_selectedObjects && band == m_currentBand)
        return;
    m_selectedObjects = valid;
    m_currentBand = band;
    emit selectionChanged();
}

void DesignDocument::setCurrentBand(const QString &band)
{
    if (band == m_currentBand)
        return;
    m_currentBand = page().band(band) ? band : QString();
    emit selectionChanged();
}

void DesignDocument::change(const QString &text, const Edit &edit, const QStringList &selectionAfter)
{
    ReportTemplate after = m_report;
    edit(after);
    // An edit that changes nothing leaves no undo step.
    if (after == m_report)
        return;
    m_undoStack.push(new TemplateChangeCommand(*this, text, m_report, std::move(after),
                                               selectionAfter.isEmpty() ? m_selectedObjects : selectionAfter));
}

void DesignDocument::changePage(const QString &text, const PageEdit &edit, const QStringList &selectionAfter)
{
    // The page index is taken now, so the edit hits the page shown when it was asked for.
    const int index = m_pageIndex;
    change(text, [&](ReportTemplate &report) { edit(report.pages[index]); }, selectionAfter);
}

void DesignDocument::copySelection()
{
    if (!m_selectedObjects.isEmpty())
        m_clipboard = ObjectEdits::copies(page(), m_selectedObjects);
}

void DesignDocument::paste()
{
    // Pastes go to the current band, or the page's first band when none is current; without copied
    // objects or a band nothing happens. The pasted names come back from the edit and become the
    // selection.
    const QString band = m_currentBand.isEmpty() && !page().bands.isEmpty() ? page().bands.first().name
                                                                           : m_currentBand;
    if (m_clipboard.isEmpty() || band.isEmpty())
        return;
    QStringList pasted;
    const int index = m_pageIndex;
    const QList<ReportObject> copied = m_clipboard;
    change(u"Yapıştır"_s, [&](ReportTemplate &report) {
        pasted = ObjectEdits::paste(report, index, band, copied, ReportUnits::perMillimetre * 2);
    });
    select(pasted);
}

void DesignDocument::deleteSelection()
{
    const QStringList names = m_selectedObjects;
    if (names.isEmpty())
        return;
    changePage(u"Sil"_s, [&](ReportPage &page) { ObjectEdits::remove(page, names); });
}

void DesignDocument::markSaved()
{
    // setClean marks this point of the history, so isModified turns false until the next step.
    m_saved = m_report;
    m_undoStack.setClean();
}

void DesignDocument::discardChanges()
{
    m_report = m_saved;
    // The history is dropped because its steps lead to and from states the template no longer has.
    m_undoStack.clear();
    keepSelectionValid();
    emit templateChanged();
}

void DesignDocument::replaceTemplate(const ReportTemplate &report, const QStringList &selection)
{
    m_report = report;
    // If the shown page no longer exists, the first page is shown.
    if (m_pageIndex >= m_report.pages.size())
        m_pageIndex = 0;
    m_selectedObjects = selection;
    keepSelectionValid();
    emit templateChanged();
    emit selectionChanged();
}

void DesignDocument::keepSelectionValid()
{
    m_selectedObjects.removeIf([&](const QString &name) { return !ObjectEdits::find(page(), name); });
    if (!m_selectedObjects.isEmpty())
        m_currentBand = ObjectEdits::bandOf(page(), m_selectedObjects.first())->name;
    else if (!page().band(m_currentBand))
        m_currentBand.clear();
}
