#pragma once

#include "SheetWriter.h"

#include <QFile>

// Text a Turkish spreadsheet opens without asking: cells separated by ";",
// lines ended by CRLF, Windows-1254, a cell quoted only when it holds a ";",
// a quote or a line break. Numbers carry a decimal comma and no grouping,
// dates read day.month.year. One file holds every row, so it has one sheet.
class CsvSheetWriter : public SheetWriter
{
public:
    explicit CsvSheetWriter(const QString &path);

    qint64 rowsPerSheet() const override;
    void beginSheet(const QList<SpreadsheetColumn> &columns) override;
    void writeRow(qint64 row, const QList<SpreadsheetCell> &cells, RowStyle style) override;
    void finish() override;

    static QString cellText(const SpreadsheetCell &cell);

private:
    void flush();

    QFile m_file;
    QString m_pending;
};
