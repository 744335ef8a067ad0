/*
 * Checks a name against every page, band and object name of the template, ignoring case, and
 * builds fresh names by counting up from a prefix.
 */
#include "DesignNames.h"

#include "report/template/ReportTemplate.h"

bool DesignNames::isUsed(const ReportTemplate &report, const QString &name)
{
    for (const ReportPage &page : report.pages) {
        if (page.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
        for (const ReportBand &band : page.bands) {
            if (band.name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
            for (const ReportObject &object : band.objects) {
                if (object.name.compare(name, Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
    }
    return false;
}

QString DesignNames::unique(const ReportTemplate &report, const QString &prefix)
{
    // With Memo1 and memo2 taken, prefix Memo gives Memo3, because the check ignores case.
    for (int number = 1;; ++number) {
        const QString candidate = prefix + QString::number(number);
        if (!isUsed(report, candidate))
            return candidate;
    }
}
