#pragma once

#include <QStringList>

struct PreparedReport;

// Writes each page of a prepared report to its own PNG picture on white:
// BASE-1.png, BASE-2.png and so on, BASE being a path without extension.
class PngExporter
{
public:
    static constexpr int defaultDotsPerInch = 150;

    // The files written, in page order. Throws ReportExportError when the
    // report has no page, or naming the file that could not be written
    // (pages written before it stay).
    static QStringList write(const PreparedReport &report, const QString &baseName,
                             int dotsPerInch = defaultDotsPerInch);
    static QString pageFileName(const QString &baseName, qsizetype pageNumber);
};
