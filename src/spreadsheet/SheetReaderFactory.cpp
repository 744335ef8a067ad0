/*
 * Chooses a reader from the first 128 bytes of the file. A kCompoundFileSignature start goes to
 * XlsSheetReader and a kZipSignature start to OrcusSheetReader as .ods or .xlsx; only otherwise
 * does a .csv or .txt name pick CsvSheetReader.
 */
#include "SheetReaderFactory.h"

#include "CsvSheetReader.h"
#include "OrcusSheetReader.h"
#include "SheetReadError.h"
#include "XlsSheetReader.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kCompoundFileSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
const QByteArray kZipSignature("PK\x03\x04", 4);
// An OpenDocument package starts with its uncompressed "mimetype" entry.
const QByteArray kOpenDocumentSpreadsheet("mimetypeapplication/vnd.oasis.opendocument.spreadsheet");

} // namespace

std::unique_ptr<SheetReader> SheetReaderFactory::open(const QString &fileName)
{
    QFile file(fileName);
    // An existing file that will not open is told apart from a missing one.
    if (!file.open(QIODevice::ReadOnly))
        throw SheetReadError(fileName, file.exists() ? u"dosya açılamadı"_s : u"dosya bulunamadı"_s);
    if (file.size() == 0)
        throw SheetReadError(fileName, SheetReadError::empty());
    const QByteArray head = file.read(128);
    file.close();

    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (head.startsWith(kCompoundFileSignature)) {
        // Excel keeps a password-protected .xlsx in a compound file too.
        if (suffix == u"xlsx"_s || suffix == u"ods"_s)
            throw SheetReadError(fileName, SheetReadError::passwordProtected());
        return std::make_unique<XlsSheetReader>(fileName);
    }
    if (head.startsWith(kZipSignature)) {
        // The mimetype entry follows the zip header, so a match past offset 0 means .ods; any
        // other zip is read as .xlsx.
        const bool openDocument = head.indexOf(kOpenDocumentSpreadsheet) > 0;
        return std::make_unique<OrcusSheetReader>(
            fileName, openDocument ? OrcusSheetReader::Format::Ods : OrcusSheetReader::Format::Xlsx);
    }
    if (suffix == u"csv"_s || suffix == u"txt"_s)
        return std::make_unique<CsvSheetReader>(fileName);
    throw SheetReadError(fileName, SheetReadError::notWorkbook());
}

QStringList SheetReaderFactory::nameFilters()
{
    return {u"*.xls"_s, u"*.xlsx"_s, u"*.ods"_s, u"*.csv"_s};
}
