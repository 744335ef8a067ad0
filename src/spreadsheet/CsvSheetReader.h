#pragma once

#include "SheetReader.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// A comma-separated file as a one-sheet workbook. The separator is the one
// of ";", "," and tab that the first line uses most (";" first on a tie, as
// Turkish spreadsheets write it); quoted fields may hold separators, quotes
// doubled and line breaks. The text is UTF-8 when it carries a byte-order
// mark or decodes cleanly, otherwise Windows-1254. Fields are text as
// written: a spreadsheet that saved the file has already formatted them.
class CsvSheetReader : public SheetReader
{
public:
    explicit CsvSheetReader(const QString &fileName); // throws SheetReadError
    // Reads text already in memory; `fileName` only names it in errors.
    CsvSheetReader(const QByteArray &content, const QString &fileName);

    int rowCount() const override { return int(m_rows.size()); }
    int columnCount() const override { return m_columns; }
    QString cellText(int row, int column) const override;

    QChar separator() const { return m_separator; }

    static QString decode(const QByteArray &content);
    static QChar detectSeparator(QStringView text);

private:
    void parse(const QByteArray &content, const QString &fileName);

    QList<QStringList> m_rows;
    int m_columns = 0;
    QChar m_separator;
};
