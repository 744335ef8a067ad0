/*
 * Streams rows from the content's source through a SheetWriter chosen by extension, writing to a
 * staged file that is committed only after the writer has finished. SheetPager puts a caption row
 * at the top of every sheet and opens a new sheet when rowsPerSheet is reached; data rows, then
 * the footer row, pass through it. Progress is reported every 1024 rows, and a false answer
 * cancels the export with an incomplete Result.
 */
#include "SpreadsheetExport.h"

#include "CsvSheetWriter.h"
#include "SpreadsheetExportError.h"
#include "SpreadsheetRowSource.h"
#include "SpreadsheetWriteFailure.h"
#include "StagedFile.h"
#include "XlsWorkbookWriter.h"
#include "XlsxWorkbookWriter.h"

#include <QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kRowsBetweenProgress = 1024;

// The extension comes from the target name while the writer is given the staged path; an unknown
// extension throws before anything is written.
std::unique_ptr<SheetWriter> writerFor(const QString &fileName, const QString &path)
{
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == u"xls")
        return std::make_unique<XlsWorkbookWriter>(path);
    if (extension == u"xlsx")
        return std::make_unique<XlsxWorkbookWriter>(path);
    if (extension == u"csv")
        return std::make_unique<CsvSheetWriter>(path);
    throw SpreadsheetExportError(fileName, u"dosya türü desteklenmiyor (.xls, .xlsx ya da .csv olmalı)"_s);
}

// Places rows on sheets, opening the next sheet, with its caption row,
// when the current one is full.
class SheetPager
{
public:
    SheetPager(SheetWriter &writer, const QList<SpreadsheetColumn> &columns)
        : m_writer(writer)
        , m_columns(columns)
    {
        for (const SpreadsheetColumn &column : columns)
            m_captions.append(column.caption.isEmpty() ? SpreadsheetCell() : SpreadsheetCell::ofText(column.caption));
        beginSheet();
    }

    void place(const QList<SpreadsheetCell> &cells, SheetWriter::RowStyle style)
    {
        // Checked before each write, so rowsPerSheet counts the caption: with 65536, a sheet takes
        // 65535 data rows, and a footer may open a sheet of its own.
        if (m_rowInSheet >= m_writer.rowsPerSheet())
            beginSheet();
        m_writer.writeRow(m_rowInSheet++, cells, style);
    }

    int sheetCount() const { return m_sheetCount; }

private:
    void beginSheet()
    {
        m_writer.beginSheet(m_columns);
        ++m_sheetCount;
        m_rowInSheet = 0;
        m_writer.writeRow(m_rowInSheet++, m_captions, SheetWriter::RowStyle::Caption);
    }

    SheetWriter &m_writer;
    // Held by reference, so the columns must outlive the pager.
    const QList<SpreadsheetColumn> &m_columns;
    QList<SpreadsheetCell> m_captions;
    qint64 m_rowInSheet = 0;
    int m_sheetCount = 0;
};

QList<SpreadsheetCell> footerCells(const SpreadsheetContent &content)
{
    QList<SpreadsheetCell> cells(content.columns.size());
    for (const SpreadsheetFooterCell &footer : content.footer) {
        // Footer cells naming no existing column are skipped.
        if (footer.column < 0 || footer.column >= cells.size())
            continue;
        const SpreadsheetColumn::Kind kind = content.columns.at(footer.column).kind;
        // A count under a date or text column is still a number.
        const bool numberColumn = kind == SpreadsheetColumn::Kind::Number || kind == SpreadsheetColumn::Kind::Amount;
        cells[footer.column] = SpreadsheetCell::of(footer.value, numberColumn ? kind : SpreadsheetColumn::Kind::Number);
    }
    return cells;
}

} // namespace

SpreadsheetExport::Result SpreadsheetExport::write(const SpreadsheetContent &content, const QString &fileName,
                                                   const Progress &progress)
{
    Result result;
    StagedFile staged(fileName);
    // Only used for progress; without a row source nothing but the caption and footer is written.
    const qint64 total = content.rows ? content.rows->rowCount() : 0;
    try {
        const std::unique_ptr<SheetWriter> writer = writerFor(fileName, staged.path());
        SheetPager pager(*writer, content.columns);
        QVariantList values;
        // Reused for every row; columns missing from a short row become empty.
        QList<SpreadsheetCell> cells(content.columns.size());
        while (content.rows && content.rows->nextRow(values)) {
            for (qsizetype column = 0; column < cells.size(); ++column) {
                cells[column] = column < values.size()
                                    ? SpreadsheetCell::of(values.at(column), content.columns.at(column).kind)
                                    : SpreadsheetCell();
            }
            pager.place(cells, SheetWriter::RowStyle::Data);
            ++result.rowCount;
            // Cancelling returns before finish() and commit(), so the staged file is never
            // committed.
            if (progress && result.rowCount % kRowsBetweenProgress == 0 && !progress(result.rowCount, total))
                return {};
        }
        if (!content.footer.isEmpty())
            pager.place(footerCells(content), SheetWriter::RowStyle::Footer);
        writer->finish();
        result.sheetCount = pager.sheetCount();
    } catch (const SpreadsheetWriteFailure &failure) {
        // Only SpreadsheetWriteFailure is translated; other exceptions pass through unchanged.
        throw SpreadsheetExportError(fileName, SpreadsheetExportError::reasonFor(failure.systemError(), failure.detail()));
    }
    staged.commit();
    result.completed = true;
    // A last report with the final count, whether or not it fell on a multiple of 1024.
    if (progress)
        progress(result.rowCount, total);
    return result;
}
