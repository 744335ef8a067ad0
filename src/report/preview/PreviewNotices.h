#pragma once

#include "report/engine/TextOverflow.h"
#include "report/template/SkippedPart.h"

#include <QList>
#include <QString>

// The texts the preview shows in place of what it cannot show.
namespace PreviewNotices {

inline constexpr qsizetype listedSkippedParts = 6;
inline constexpr qsizetype listedOverflows = 6;

// The notice bar over the pages: what the template holds that is neither
// run nor drawn, the first few one per line; empty when nothing is skipped.
QString skippedParts(const QList<SkippedPart> &parts);

// The texts that print cut at their boxes, the first few one per line;
// empty when every text fits.
QString overflows(const QList<TextOverflow> &overflows);

// Why a report has no page: its template file (when one is named) is
// missing, or it printed nothing.
QString emptyReport(const QString &templateFile);

} // namespace PreviewNotices
