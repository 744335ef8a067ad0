#pragma once

#include "SheetReader.h"

// The first sheet of an Excel 97-2003 workbook (.xls) through FreeXL, which
// parses the whole workbook when it opens and then answers cells from
// memory. Dates come back as dates because FreeXL resolves the cell formats.
class XlsSheetReader : public SheetReader
{
public:
    explicit XlsSheetReader(const QString &fileName); // throws SheetReadError
    ~XlsSheetReader() override;
    XlsSheetReader(const XlsSheetReader &) = delete;
    XlsSheetReader &operator=(const XlsSheetReader &) = delete;

    int rowCount() const override { return m_rows; }
    int columnCount() const override { return m_columns; }
    QString cellText(int row, int column) const override;

private:
    const void *m_handle = nullptr;
    int m_rows = 0;
    int m_columns = 0;
};
