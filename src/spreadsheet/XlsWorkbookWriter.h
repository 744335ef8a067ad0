#pragma once

#include "BiffSharedStrings.h"
#include "SheetWriter.h"

#include <QByteArray>
#include <QList>
#include <QTemporaryFile>

// An Excel 97-2003 workbook (.xls): our own BIFF8 records inside a compound
// file. The globals that open the stream must point at every sheet and hold
// every shared string, so the sheets are written first to a temporary file
// beside the target and the stream is assembled at finish(): globals, then
// the sheets copied behind them.
class XlsWorkbookWriter : public SheetWriter
{
public:
    static constexpr qint64 kRowsPerSheet = 65536;
    static constexpr qsizetype kColumnsPerSheet = 256;

    explicit XlsWorkbookWriter(const QString &path);

    qint64 rowsPerSheet() const override;
    void beginSheet(const QList<SpreadsheetColumn> &columns) override;
    void writeRow(qint64 row, const QList<SpreadsheetCell> &cells, RowStyle style) override;
    void finish() override;

private:
    void endSheet();
    void flush();
    qint64 written() const { return m_flushed + m_pending.size(); }

    QString m_path;
    QTemporaryFile m_sheets;
    QByteArray m_pending;
    qint64 m_flushed = 0;
    BiffSharedStrings m_strings;
    QList<qint64> m_sheetSizes;
    qint64 m_sheetStart = 0;
    qint64 m_dimensionsField = -1;
    quint16 m_columnCount = 0;
    qint64 m_rowCount = 0;
};
