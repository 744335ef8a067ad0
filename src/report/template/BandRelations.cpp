#include "BandRelations.h"

#include "ReportPage.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <numeric>

void BandRelations::resolve(ReportPage &page)
{
    for (ReportBand &band : page.bands) {
        band.dataBand.clear();
        band.groupHeader.clear();
        band.masterBand.clear();
        band.parentBand.clear();
    }
    QList<qsizetype> order(page.bands.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return page.bands.at(a).geometry.top() < page.bands.at(b).geometry.top();
    });

    // Every lookup below reaches back only to the nearest candidate, so a
    // page of any number of bands is resolved in one pass.
    QList<ReportBand *> waitingForData;        // headers and group headers above the next data band
    QHash<QString, QList<QString>> openGroups; // data band -> its group headers, outermost first
    QList<const ReportBand *> withoutFooter;   // data bands above still without a footer, top to bottom
    QList<const ReportBand *> withGroups;      // data bands above that opened groups, top to bottom
    std::array<const ReportBand *, 4> lastOfLevel{}; // the nearest data band above of each level
    std::array<qsizetype, 4> lastOfLevelAt{};        // and where it lies in the order
    for (qsizetype position = 0; position < order.size(); ++position) {
        ReportBand *band = &page.bands[order.at(position)];
        switch (band->kind) {
        case ReportBandKind::Header:
        case ReportBandKind::GroupHeader:
            waitingForData.append(band);
            break;
        case ReportBandKind::Footer:
            if (!withoutFooter.isEmpty())
                band->dataBand = withoutFooter.takeLast()->name;
            break;
        case ReportBandKind::GroupFooter:
            while (!withGroups.isEmpty() && openGroups.value(withGroups.last()->name).isEmpty())
                withGroups.removeLast();
            if (!withGroups.isEmpty()) {
                band->dataBand = withGroups.last()->name;
                band->groupHeader = openGroups[band->dataBand].takeLast();
            }
            break;
        default:
            break;
        }
        if (!band->isData())
            continue;
        bool opensGroups = false;
        for (ReportBand *waiting : std::as_const(waitingForData)) {
            waiting->dataBand = band->name;
            if (waiting->kind == ReportBandKind::GroupHeader) {
                openGroups[band->name].append(waiting->name);
                opensGroups = true;
            }
        }
        waitingForData.clear();
        const int level = band->dataLevel();
        const ReportBand *nearestOuter = nullptr;
        qsizetype nearestOuterAt = -1;
        for (int outer = 1; outer < level; ++outer) {
            if (lastOfLevel[outer] && lastOfLevelAt[outer] > nearestOuterAt) {
                nearestOuter = lastOfLevel[outer];
                nearestOuterAt = lastOfLevelAt[outer];
            }
        }
        if (nearestOuter && nearestOuter->dataLevel() == level - 1)
            band->masterBand = nearestOuter->name;
        lastOfLevel[level] = band;
        lastOfLevelAt[level] = position;
        withoutFooter.append(band);
        if (opensGroups)
            withGroups.append(band);
    }

    QHash<QString, QList<ReportBand *>> bandsNamed;
    for (ReportBand &band : page.bands)
        bandsNamed[band.name].append(&band);
    for (const ReportBand &band : std::as_const(page.bands)) {
        if (band.childName.isEmpty())
            continue;
        for (ReportBand *child : bandsNamed.value(band.childName))
            child->parentBand = band.name;
    }
}
