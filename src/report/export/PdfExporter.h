#pragma once

#include <QString>

struct PreparedReport;

// Writes a prepared report to a PDF file, one PDF page per prepared page at
// the page's own paper size. Texts go in as text with their fonts embedded,
// so the file can be searched and copied from. The file appears whole or
// not at all: it is written aside and moved into place at the end.
class PdfExporter
{
public:
    static constexpr int dotsPerInch = 1200;

    // Throws ReportExportError naming the file when the report has no page
    // or the file cannot be written.
    static void write(const PreparedReport &report, const QString &fileName);
};
