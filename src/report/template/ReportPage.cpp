/*
 * Returns the first band with that name, or null when there is none; the pointer is valid while
 * bands is unchanged.
 */
#include "ReportPage.h"

const ReportBand *ReportPage::band(const QString &bandName) const
{
    for (const ReportBand &candidate : bands) {
        if (candidate.name == bandName)
            return &candidate;
    }
    return nullptr;
}
