#pragma once

#include "SheetWriter.h"

#include <QByteArray>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// An Excel workbook (.xlsx) through libxlsxwriter in its constant-memory
// mode: each row goes to a temporary file as it comes, so a sheet of a
// million rows costs no more memory than one of ten. The temporary files
// sit in the target's folder, so running out of room there is noticed here.
class XlsxWorkbookWriter : public SheetWriter
{
public:
    explicit XlsxWorkbookWriter(const QString &path);
    ~XlsxWorkbookWriter() override;
    XlsxWorkbookWriter(const XlsxWorkbookWriter &) = delete;
    XlsxWorkbookWriter &operator=(const XlsxWorkbookWriter &) = delete;

    qint64 rowsPerSheet() const override;
    void beginSheet(const QList<SpreadsheetColumn> &columns) override;
    void writeRow(qint64 row, const QList<SpreadsheetCell> &cells, RowStyle style) override;
    void finish() override;

private:
    lxw_format *formatFor(const SpreadsheetCell &cell, RowStyle style) const;

    QByteArray m_temporaryFolder;
    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    int m_sheetCount = 0;
    lxw_format *m_date = nullptr;
    lxw_format *m_amount = nullptr;
    lxw_format *m_bold = nullptr;
    lxw_format *m_boldAmount = nullptr;
    lxw_format *m_boldDate = nullptr;
};
