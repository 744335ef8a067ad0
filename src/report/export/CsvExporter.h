#pragma once

#include <QString>

struct PreparedReport;

// Writes a prepared report's texts to a CSV file a Turkish spreadsheet opens
// as it is: the rows of every page (PreparedTextRows) one after another,
// cells separated by ";", lines ended by CRLF, in Windows-1254. A cell is
// quoted only when it holds a ";", a quote or a line break, its quotes
// doubled. The file appears whole or not at all.
class CsvExporter
{
public:
    // Throws ReportExportError naming the file when the report has no page
    // or the file cannot be written.
    static void write(const PreparedReport &report, const QString &fileName);
};
