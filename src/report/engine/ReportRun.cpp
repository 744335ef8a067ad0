/*
 * Runs one pass of a template page over its bound sources. The constructor picks the page header
 * and footer and files each aggregate under the data band that feeds it. It also hands a
 * PageComposer the footer height, plus breakPage to call for a new page. run() prints titles,
 * master bands and summaries. printDataBand walks a source row by row, going into detail bands
 * through printRow and closing and reopening groups when their condition values change.
 * m_reprinted is a stack of headers shared with breakPage, which places them again on every new
 * page; each data band and group trims what it pushed when its rows end.
 */
#include "ReportRun.h"

#include "BandRenderer.h"
#include "CompiledBand.h"
#include "LookAheadTotals.h"
#include "report/expression/ReportDataSource.h"
#include "report/expression/ReportEvaluationContext.h"
#include "report/expression/ReportExpressionError.h"
#include "report/expression/ReportMemoryDataSource.h"
#include "report/expression/ReportNameKey.h"
#include "report/expression/ReportValueConversion.h"
#include "report/template/ReportPage.h"

using namespace Qt::StringLiterals;

namespace {

// These bands close a run of rows, so their aggregates that are not running totals restart once
// printed; a group footer's sum then counts only the next group's rows.
bool resetsAfterPrinting(ReportBandKind kind)
{
    return kind == ReportBandKind::Footer || kind == ReportBandKind::GroupFooter;
}

// Copies the current row in fieldNames order, so footers can still read it after the source has
// moved on.
QVariantList currentRow(const ReportDataSource &source)
{
    QVariantList row;
    const qsizetype count = source.fieldNames().size();
    row.reserve(count);
    for (int i = 0; i < count; ++i)
        row.append(source.value(i));
    return row;
}

} // namespace

ReportRun::ReportRun(const ReportPage &page, const QHash<QString, CompiledBand *> &bands,
                     ReportEvaluationContext &context, LookAheadTotals &lookAhead, PreparedReport &report,
                     PageCountTexts *pageCounts, const ReportEngine::PageReady &onPageReady)
    : m_page(page)
    , m_bands(bands)
    , m_context(context)
    , m_lookAhead(lookAhead)
    , m_report(report)
    , m_onPageReady(onPageReady)
{
    // Only the first page header and first page footer are used; value(0) gives null when there is
    // none.
    const QList<CompiledBand *> headers = bandsOf(ReportBandKind::PageHeader);
    const QList<CompiledBand *> footers = bandsOf(ReportBandKind::PageFooter);
    m_pageHeader = headers.value(0);
    m_pageFooter = footers.value(0);
    // Every aggregate starts from reset and is listed under its own named band, or under fedBand's
    // choice, keyed by ReportNameKey so printRow's lookup matches.
    for (const ReportBand &band : m_page.bands) {
        CompiledBand *compiled = bandNamed(band.name);
        for (ReportAggregate *aggregate : compiled->aggregates()) {
            aggregate->reset();
            const QString fed = aggregate->bandName().isEmpty() ? fedBand(*compiled) : aggregate->bandName();
            m_fedBy[ReportNameKey::of(fed)].append(aggregate);
        }
    }
    // The footer and its chain of child bands are measured together, so the composer keeps that
    // much room at the bottom of each page.
    double footerHeight = 0.0;
    for (const CompiledBand *footer = m_pageFooter; footer; footer = childOf(*footer))
        footerHeight += footer->band().geometry.height();
    m_composer = std::make_unique<PageComposer>(m_page, footerHeight, report, pageCounts, [this] { breakPage(); });
}

void ReportRun::run()
{
    // Page numbers continue from the pages the report already holds: a report with 3 pages starts
    // this run at page 4.
    m_context.system().page = int(m_report.pages.size()) + 1;
    m_composer->startPage();
    const QList<CompiledBand *> titles = bandsOf(ReportBandKind::ReportTitle);
    for (CompiledBand *title : titles)
        showLeading(*title);
    if (m_pageHeader)
        placeAtTop(*m_pageHeader);
    for (CompiledBand *master : bandsOf(ReportBandKind::MasterData))
        printDataBand(*master);
    // Title spans end only after every master band, so a title's look-ahead totals cover all rows.
    for (CompiledBand *title : titles)
        endSpan(*title);
    for (CompiledBand *summary : bandsOf(ReportBandKind::ReportSummary))
        show(*summary);
    // The last page is finished and reported here, since no band overflows to trigger breakPage
    // for it.
    finishPage();
    tellPageReady();
}

QList<CompiledBand *> ReportRun::bandsOf(ReportBandKind kind, const QString &relation) const
{
    QList<CompiledBand *> found;
    for (const ReportBand &band : m_page.bands) {
        if (band.kind != kind)
            continue;
        // The relation field depends on the kind: group footers by groupHeader, detail and
        // subdetail bands by masterBand, the rest by dataBand. An empty relation matches every
        // band of the kind, in template order.
        const QString &related = kind == ReportBandKind::GroupFooter                      ? band.groupHeader
            : kind == ReportBandKind::DetailData || kind == ReportBandKind::SubdetailData ? band.masterBand
                                                                                          : band.dataBand;
        if (relation.isEmpty() || related == relation)
            found.append(bandNamed(band.name));
    }
    return found;
}

CompiledBand *ReportRun::bandNamed(const QString &name) const
{
    return m_bands.value(name);
}

const CompiledBand *ReportRun::childOf(const CompiledBand &band) const
{
    return band.band().childName.isEmpty() ? nullptr : bandNamed(band.band().childName);
}

// The data band whose rows feed an aggregate that names none.
QString ReportRun::fedBand(const CompiledBand &compiled) const
{
    // The checks run in order. A child resolves through its parent. A group footer without its own
    // data band takes its group header's. Otherwise the named data band is used, and failing that,
    // the first master band or an empty name.
    const ReportBand &band = compiled.band();
    if (band.isData())
        return band.name;
    if (band.kind == ReportBandKind::Child && !band.parentBand.isEmpty())
        return fedBand(*bandNamed(band.parentBand));
    if (band.kind == ReportBandKind::GroupFooter && band.dataBand.isEmpty() && !band.groupHeader.isEmpty())
        return bandNamed(band.groupHeader)->band().dataBand;
    if (!band.dataBand.isEmpty())
        return band.dataBand;
    const QList<CompiledBand *> masters = bandsOf(ReportBandKind::MasterData);
    return masters.isEmpty() ? QString() : masters.first()->band().name;
}

void ReportRun::printDataBand(CompiledBand &data)
{
    const ReportBand &band = data.band();
    ReportDataSource *source = m_context.dataSource(ReportNameKey::of(band.dataSetName));
    // The message names the band and the data set it asked for.
    if (!source)
        throw ReportExpressionError(u"%1: veri kümesi bağlı değil: %2"_s.arg(band.name, band.dataSetName));
    // Without a filter nothing is skipped; with one, rows whose filter is false are passed over
    // until one passes or the source ends.
    const auto skipFiltered = [&] {
        while (data.filter() && !source->eof() && !ReportValueConversion::toBoolean(data.filter()->evaluate(m_context)))
            source->next();
    };
    source->first();
    skipFiltered();
    // A source with no row left after filtering prints nothing: no header, group or footer.
    if (source->eof())
        return;

    // Remembers the stack depth so headers pushed for this band can be dropped when its rows end,
    // leaving the enclosing band's stack as it was.
    const qsizetype reprintedBefore = m_reprinted.size();
    const QList<CompiledBand *> headers = bandsOf(ReportBandKind::Header, band.name);
    for (CompiledBand *header : headers) {
        showLeading(*header);
        if (header->band().reprintOnNewPage)
            m_reprinted.append(header);
    }
    const QList<CompiledBand *> groups = bandsOf(ReportBandKind::GroupHeader, band.name);
    // One slot per group header, holding its condition's value from when the group opened.
    QVariantList groupValues(groups.size());
    openGroups(groups, groupValues, 0);

    QVariantList lastRow;
    int line = 0;
    while (true) {
        printRow(data, ++line);
        // Copied before next() so the footers closing this row's groups can still read it.
        lastRow = currentRow(*source);
        source->next();
        skipFiltered();
        if (source->eof())
            break;
        // The first group in template order whose value changed closes from there inward and
        // reopens. With groups [A, B], a change in B closes and reopens only B; a change in A
        // closes B then A, then reopens A then B.
        for (qsizetype i = 0; i < groups.size(); ++i) {
            if (groups.at(i)->condition()->evaluate(m_context) != groupValues.at(i)) {
                closeGroups(groups, i, *source, lastRow, {});
                openGroups(groups, groupValues, i);
                break;
            }
        }
    }
    // After the last row every group closes, then the data band's own Footer bands print.
    closeGroups(groups, 0, *source, lastRow, band.name);
    m_reprinted.resize(reprintedBefore);
    // Header spans end after the footers, so header look-ahead totals cover every row of the band.
    for (CompiledBand *header : headers)
        endSpan(*header);
}

void ReportRun::printRow(CompiledBand &data, int line)
{
    const ReportBand &band = data.band();
    if (band.keepTogether)
        m_composer->beginKeepTogether();
    // Aggregates take the row before the band shows, so a running sum on this band already
    // includes its own row.
    for (ReportAggregate *aggregate : m_fedBy.value(ReportNameKey::of(band.name)))
        aggregate->accumulate(m_context);
    m_context.system().line = line;
    show(data);
    for (CompiledBand *detail : bandsOf(ReportBandKind::DetailData, band.name))
        printDataBand(*detail);
    for (CompiledBand *detail : bandsOf(ReportBandKind::SubdetailData, band.name))
        printDataBand(*detail);
    // Set again because detail bands printed above overwrite line with their own row numbers.
    m_context.system().line = line;
    if (band.keepTogether)
        m_composer->endKeepTogether();
}

void ReportRun::openGroups(const QList<CompiledBand *> &groups, QVariantList &values, qsizetype from)
{
    // Each condition is evaluated on the current row, the first row of the new group. A
    // keepTogether begun here ends in closeGroups, holding the whole group together.
    for (qsizetype i = from; i < groups.size(); ++i) {
        if (!groups.at(i)->condition())
            throw ReportExpressionError(u"%1: grup koşulu yok"_s.arg(groups.at(i)->band().name));
        values[i] = groups.at(i)->condition()->evaluate(m_context);
        if (groups.at(i)->band().keepTogether)
            m_composer->beginKeepTogether();
        showLeading(*groups.at(i));
        if (groups.at(i)->band().reprintOnNewPage)
            m_reprinted.append(groups.at(i));
    }
}

// Footers print once the source has moved past the rows they close, so they
// read the last of those rows from a copy bound in the source's place.
void ReportRun::closeGroups(const QList<CompiledBand *> &groups, qsizetype downTo, ReportDataSource &source,
                            const QVariantList &lastRow, const QString &closedDataBand)
{
    // Bound back however the footers end: the copy dies with this call.
    struct Rebind
    {
        ReportEvaluationContext &context;
        ReportDataSource &source;
        ~Rebind() { context.bind(&source); }
    };
    // A one-row copy under the same name and field names, so expressions resolve against it as
    // against the real source.
    ReportMemoryDataSource last(source.name(), source.fieldNames(), {lastRow});
    last.first();
    // Declared after `last`, so it is destroyed first: the real source is bound back before the
    // copy goes, even when a footer throws.
    const Rebind rebind{m_context, source};
    m_context.bind(&last);
    // Innermost group first, down to and including `downTo`.
    for (qsizetype i = groups.size() - 1; i >= downTo; --i) {
        for (CompiledBand *footer : bandsOf(ReportBandKind::GroupFooter, groups.at(i)->band().name))
            show(*footer);
        // Before the kept group lands: if it moves to a new page, it brings
        // its own header.
        m_reprinted.removeOne(groups.at(i));
        endSpan(*groups.at(i));
        if (groups.at(i)->band().keepTogether)
            m_composer->endKeepTogether();
    }
    if (!closedDataBand.isEmpty()) {
        for (CompiledBand *footer : bandsOf(ReportBandKind::Footer, closedDataBand))
            show(*footer);
    }
}

void ReportRun::show(const CompiledBand &band)
{
    // Placing may call breakPage, so a band that does not fit lands on a fresh page. Aggregates
    // reset only after the band has rendered its value.
    m_composer->place(BandRenderer::render(band, m_context));
    if (resetsAfterPrinting(band.band().kind)) {
        for (ReportAggregate *aggregate : band.aggregates()) {
            if (!aggregate->isRunningTotal())
                aggregate->reset();
        }
    }
    if (const CompiledBand *child = childOf(band))
        show(*child);
}

// A title, header or group header: it shows the totals of the rows below it.
void ReportRun::showLeading(const CompiledBand &band)
{
    // LookAheadTotals hears of the span before the band renders; endSpan tells it when the rows
    // below have ended.
    m_lookAhead.spanStarts(band.aggregates());
    show(band);
}

void ReportRun::endSpan(const CompiledBand &band)
{
    m_lookAhead.spanEnds(band.aggregates());
}

// Page headers and reprinted headers: above the page's content and never
// breaking it, so a page always takes at least one band of its own.
void ReportRun::placeAtTop(const CompiledBand &band)
{
    m_composer->placeHeader(BandRenderer::render(band, m_context));
    if (const CompiledBand *child = childOf(band))
        placeAtTop(*child);
}

void ReportRun::breakPage()
{
    // The old page's footers render before the page number is raised, so they show their own page
    // number. tellPageReady may throw Stopped here.
    finishPage();
    tellPageReady();
    ++m_context.system().page;
    m_composer->startPage();
    if (m_pageHeader)
        placeAtTop(*m_pageHeader);
    // Reprinted headers follow the page header, outermost first.
    for (const CompiledBand *header : m_reprinted)
        placeAtTop(*header);
}

void ReportRun::finishPage()
{
    for (const CompiledBand *footer = m_pageFooter; footer; footer = childOf(*footer)) {
        m_composer->placeFooter(BandRenderer::render(*footer, m_context));
        // Page footers' aggregates that are not running totals restart with every page.
        for (ReportAggregate *aggregate : footer->aggregates()) {
            if (!aggregate->isRunningTotal())
                aggregate->reset();
        }
    }
    m_composer->finishPage();
}

void ReportRun::tellPageReady()
{
    // An empty callback never stops the run; a false answer unwinds run() through Stopped.
    if (m_onPageReady && !m_onPageReady(m_report))
        throw Stopped();
}
