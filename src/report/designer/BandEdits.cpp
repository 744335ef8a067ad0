/*
 * Edits the bands of a template page in place and keeps them laid out. Every edit that changes the
 * set of bands or a height ends in restack, which orders the bands by their current top, packs
 * them one caption gap apart at the content width and resolves their relations again. A new band
 * gets a provisional top that puts it in the right spot of that order before restacking.
 */
#include "BandEdits.h"

#include "BandKindText.h"
#include "DesignNames.h"

#include "report/template/BandRelations.h"
#include "report/template/ReportUnits.h"

#include <algorithm>

namespace {

// Bands by top edge; the stable sort keeps the page order of bands with equal tops.
QList<ReportBand *> inDesignOrder(ReportPage &page)
{
    QList<ReportBand *> order;
    for (ReportBand &band : page.bands)
        order.append(&band);
    std::stable_sort(order.begin(), order.end(),
                     [](const ReportBand *a, const ReportBand *b) { return a->geometry.top() < b->geometry.top(); });
    return order;
}

// A body band after a body band named belowBand goes right after it; otherwise after every band of
// no higher rank. E.g. a summary (rank 3) among title 0, page header 1, two body bands 2 and page
// footer 4 gets index 4, before the footer.
qsizetype insertionIndex(const QList<ReportBand *> &order, ReportBandKind kind, const QString &belowBand)
{
    const int rank = BandKindText::pageRank(kind);
    if (rank == BandKindText::bodyRank) {
        for (qsizetype i = 0; i < order.size(); ++i) {
            if (order.at(i)->name == belowBand && BandKindText::pageRank(order.at(i)->kind) == rank)
                return i + 1;
        }
    }
    qsizetype index = 0;
    while (index < order.size() && BandKindText::pageRank(order.at(index)->kind) <= rank)
        ++index;
    return index;
}

} // namespace

ReportBand *BandEdits::find(ReportPage &page, const QString &name)
{
    for (ReportBand &band : page.bands) {
        if (band.name == name)
            return &band;
    }
    return nullptr;
}

double BandEdits::contentWidth(const ReportPage &page)
{
    return (page.paperWidth - page.margins.left() - page.margins.right()) * ReportUnits::perMillimetre;
}

QString BandEdits::add(ReportTemplate &report, int pageIndex, ReportBandKind kind, const QString &dataSetName,
                       const QString &belowBand)
{
    ReportPage &page = report.pages[pageIndex];
    ReportBand band;
    band.kind = kind;
    band.name = DesignNames::unique(report, BandKindText::namePrefix(kind));

    const QList<ReportBand *> order = inDesignOrder(page);
    const qsizetype index = insertionIndex(order, kind, belowBand);
    // Just above the band it goes before, or below the last: restacking
    // then gives everything its place.
    const double top = index < order.size() ? order.at(index)->geometry.top() - 0.5
                       : order.isEmpty()    ? 0.0
                                            : order.last()->geometry.bottom() + 0.5;
    band.geometry = QRectF(0, top, contentWidth(page), defaultHeight);
    const QString name = band.name;
    page.bands.append(band);
    restack(page);
    // setDataset finds the band by name again, since it is the appended copy, not the local band,
    // that must change.
    if (band.isData())
        setDataset(report, pageIndex, name, dataSetName);
    return name;
}

void BandEdits::remove(ReportPage &page, const QString &name)
{
    page.bands.removeIf([&](const ReportBand &band) { return band.name == name; });
    for (ReportBand &band : page.bands) {
        if (band.childName == name)
            band.childName.clear();
    }
    restack(page);
}

void BandEdits::setDataset(ReportTemplate &report, int pageIndex, const QString &bandName,
                           const QString &dataSetName)
{
    ReportBand *band = find(report.pages[pageIndex], bandName);
    if (!band || !band->isData())
        return;
    band->dataSetName = dataSetName;
    const bool listed = std::any_of(report.datasets.cbegin(), report.datasets.cend(),
                                    [&](const ReportDataset &known) { return known.name == dataSetName; });
    // The dataset is listed at most once; an empty name is set on the band but never listed.
    if (!dataSetName.isEmpty() && !listed)
        report.datasets.append({dataSetName, {}});
}

void BandEdits::setHeight(ReportPage &page, const QString &name, double height)
{
    if (ReportBand *band = find(page, name))
        band->geometry.setHeight(qMax(0.0, height));
    restack(page);
}

void BandEdits::fitObjects(ReportPage &page, const QString &name)
{
    ReportBand *band = find(page, name);
    if (!band)
        return;
    // Only grows the band: an object reaching to 30 in a band 22.68 high makes it 30; objects
    // inside it change nothing.
    double bottom = band->geometry.height();
    for (const ReportObject &object : std::as_const(band->objects))
        bottom = qMax(bottom, object.geometry.normalized().bottom());
    if (bottom > band->geometry.height())
        setHeight(page, name, bottom);
}

void BandEdits::restack(ReportPage &page)
{
    // The first band also starts one gap down, leaving room for its caption strip.
    double top = captionGap;
    const double width = contentWidth(page);
    for (ReportBand *band : inDesignOrder(page)) {
        band->geometry = QRectF(0, top, width, band->geometry.height());
        top = band->geometry.bottom() + captionGap;
    }
    BandRelations::resolve(page);
}
