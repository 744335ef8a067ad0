#include "BandRelations.h"

#include "ReportPage.h"

#include <QHash>
#include <QSet>

#include <algorithm>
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

    QList<ReportBand *> waitingForData; // headers and group headers above the next data band
    QHash<QString, QList<QString>> openGroups; // data band -> its group headers, outermost first
    QList<const ReportBand *> dataAbove;       // data bands above, top to bottom
    QSet<QString> withFooter;                  // data bands whose footer is placed
    for (const qsizetype index : std::as_const(order)) {
        ReportBand *band = &page.bands[index];
        switch (band->kind) {
        case ReportBandKind::Header:
        case ReportBandKind::GroupHeader:
            waitingForData.append(band);
            break;
        case ReportBandKind::Footer:
            for (auto above = dataAbove.crbegin(); above != dataAbove.crend(); ++above) {
                if (!withFooter.contains((*above)->name)) {
                    band->dataBand = (*above)->name;
                    withFooter.insert(band->dataBand);
                    break;
                }
            }
            break;
        case ReportBandKind::GroupFooter:
            for (auto above = dataAbove.crbegin(); above != dataAbove.crend(); ++above) {
                QList<QString> &groups = openGroups[(*above)->name];
                if (!groups.isEmpty()) {
                    band->dataBand = (*above)->name;
                    band->groupHeader = groups.takeLast();
                    break;
                }
            }
            break;
        default:
            break;
        }
        if (!band->isData())
            continue;
        for (ReportBand *waiting : std::as_const(waitingForData)) {
            waiting->dataBand = band->name;
            if (waiting->kind == ReportBandKind::GroupHeader)
                openGroups[band->name].append(waiting->name);
        }
        waitingForData.clear();
        for (auto above = dataAbove.crbegin(); above != dataAbove.crend(); ++above) {
            if ((*above)->dataLevel() < band->dataLevel()) {
                if ((*above)->dataLevel() == band->dataLevel() - 1)
                    band->masterBand = (*above)->name;
                break;
            }
        }
        dataAbove.append(band);
    }

    for (ReportBand &band : page.bands) {
        if (band.childName.isEmpty())
            continue;
        for (ReportBand &child : page.bands) {
            if (child.name == band.childName)
                child.parentBand = band.name;
        }
    }
}
