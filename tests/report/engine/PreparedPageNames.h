#pragma once

#include "report/engine/PreparedReport.h"

#include <QStringList>

// What golden tests of the band engine compare: a dump as one text, and the
// bands each page printed.
namespace PreparedPageNames {

inline QString lines(const QStringList &dump)
{
    return dump.join(u'\n') + u'\n';
}

// The bands of each page, their names separated by blanks.
inline QStringList bandsByPage(const PreparedReport &report)
{
    QStringList pages;
    for (const PreparedPage &page : report.pages) {
        QStringList names;
        for (const PreparedBand &band : page.bands)
            names.append(band.name);
        pages.append(names.join(u' '));
    }
    return pages;
}

} // namespace PreparedPageNames
