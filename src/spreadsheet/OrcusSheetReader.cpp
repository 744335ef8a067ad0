/*
 * Parses a whole .xlsx or .ods file through orcus into SheetCells when the reader is constructed,
 * then turns cells into text on request. A parse exception, a workbook with no sheet or imported
 * cells holding no value all become a SheetReadError, so a reader that exists holds at least one
 * valued cell. cellText shows a Number as a date when the xlsx number formats mark its format as
 * one, and a DateTime cell always as a date.
 */
#include "OrcusSheetReader.h"

#include "OrcusImportFactory.h"
#include "SheetCellText.h"
#include "SheetReadError.h"
#include "XlsxInlineStrings.h"

#include <QFile>

#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <exception>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// An OpenDocument file saved with a password keeps its manifest readable
// and says there which parts it encrypted.
bool isEncryptedOpenDocument(const std::string &path)
{
    try {
        orcus::zip_archive_stream_fd stream(path.c_str());
        orcus::zip_archive archive(&stream);
        archive.load();
        std::vector<unsigned char> manifest;
        // No manifest entry means nothing was encrypted; a file that is no readable zip ends in
        // the catch below.
        if (!archive.read_file_entry("META-INF/manifest.xml", manifest))
            return false;
        const std::string_view text(reinterpret_cast<const char *>(manifest.data()), manifest.size());
        return text.find("encryption-data") != std::string_view::npos;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

OrcusSheetReader::OrcusSheetReader(const QString &fileName, Format format)
{
    // orcus takes a std::string path, so the name goes through the local 8-bit file name encoding.
    const std::string path = QFile::encodeName(fileName).toStdString();
    OrcusImportFactory factory(m_cells);
    try {
        if (format == Format::Xlsx) {
            orcus::orcus_xlsx reader(&factory);
            reader.read_file(path);
            XlsxInlineStrings::addTo(path, m_cells);
        } else {
            orcus::orcus_ods reader(&factory);
            reader.read_file(path);
        }
    } catch (const std::exception &) {
        // Only an OpenDocument failure is checked for a password; an encrypted .xlsx is not a zip,
        // and SheetReaderFactory refuses it first.
        const bool encrypted = format == Format::Ods && isEncryptedOpenDocument(path);
        throw SheetReadError(fileName, encrypted ? SheetReadError::passwordProtected() : SheetReadError::damaged());
    }
    if (factory.sheetCount() == 0)
        throw SheetReadError(fileName, SheetReadError::damaged());
    // A cell holding only a format does not count, since formats never widen the used area.
    if (m_cells.rowCount() == 0)
        throw SheetReadError(fileName, SheetReadError::empty());
    // An OpenDocument file types its dates itself; its number styles say
    // nothing the cells do not.
    if (format == Format::Xlsx)
        m_numberFormats = factory.numberFormats();
}

QString OrcusSheetReader::cellText(int row, int column) const
{
    const SheetCells::Cell *cell = m_cells.cell(row, column);
    if (!cell)
        return {};
    switch (cell->kind) {
    case SheetCells::Cell::Kind::Text:
        return m_cells.string(cell->string);
    case SheetCells::Cell::Kind::Number:
        // With origin 30.12.1899, a date-formatted 1.5 reads 31.12.1899 12:00:00.
        return m_numberFormats.isDate(cell->format) ? SheetCellText::ofSerialDate(cell->number, m_cells.origin())
                                                    : SheetCellText::ofNumber(cell->number);
    case SheetCells::Cell::Kind::DateTime:
        return SheetCellText::ofSerialDate(cell->number, m_cells.origin());
    case SheetCells::Cell::Kind::Boolean:
        return SheetCellText::ofBoolean(cell->number != 0);
    case SheetCells::Cell::Kind::Empty:
        break;
    }
    return {};
}
