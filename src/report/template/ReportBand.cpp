/*
 * Derives a band's data nesting level from its kind; isData is true for any level above zero.
 */
#include "ReportBand.h"

bool ReportBand::isData() const
{
    return dataLevel() > 0;
}

int ReportBand::dataLevel() const
{
    switch (kind) {
    case ReportBandKind::MasterData: return 1;
    case ReportBandKind::DetailData: return 2;
    case ReportBandKind::SubdetailData: return 3;
    default: return 0;
    }
}
