/*
 * Builds the workbook globals substream as one byte array of BIFF records in a fixed order: BOF,
 * code page, window, date mode, fonts, the one custom date format, the XF table, the Normal style,
 * one BOUNDSHEET per sheet, the shared strings and EOF. Each BOUNDSHEET is first written with a
 * zero offset. That offset is patched once the globals' full length is known, because the first
 * sheet begins right after the globals. The caller must therefore know every sheet substream's
 * byte length before calling build.
 */
#include "BiffWorkbookGlobals.h"

#include "BiffCellStyle.h"
#include "BiffRecord.h"
#include "BiffSharedStrings.h"

#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

constexpr quint16 kBof = 0x0809;
constexpr quint16 kEof = 0x000A;
constexpr quint16 kCodePage = 0x0042;
constexpr quint16 kWindow1 = 0x003D;
constexpr quint16 kDateMode = 0x0022;
constexpr quint16 kFont = 0x0031;
constexpr quint16 kFormat = 0x041E;
constexpr quint16 kXf = 0x00E0;
constexpr quint16 kStyle = 0x0293;
constexpr quint16 kBoundSheet = 0x0085;

constexpr quint16 kUtf16CodePage = 1200;
constexpr quint16 kDateFormat = 164; // the first number of a workbook's own formats
constexpr quint16 kAmountFormat = 4; // built in: #,##0.00
constexpr quint16 kRegularFont = 0;
constexpr quint16 kBoldFont = 5; // font number 4 does not exist in the format
constexpr quint8 kTurkishCharset = 162;

void appendBof(QByteArray &stream)
{
    BiffRecord().u16(0x0600).u16(0x0005).u16(0x0DBB).u16(0x07CC).u32(0).u32(0x00000006).appendTo(stream, kBof);
}

// The two font kinds differ only in weight: 700 is bold and 400 is normal.
void appendFont(QByteArray &stream, bool bold)
{
    BiffRecord()
        .u16(200) // 10 points, in twentieths
        .u16(0)
        .u16(0x7FFF) // the window's text colour
        .u16(bold ? 700 : 400)
        .u16(0)
        .u8(0)
        .u8(0)
        .u8(kTurkishCharset)
        .u8(0)
        .shortString(u"Arial"_s)
        .appendTo(stream, kFont);
}

// `usedAttributes` is written as the XF's byte of attribute flags. The cell formats below pass
// kOwnNumberAndFont, while the style formats pass 0 or 0xF4.
void appendXf(QByteArray &stream, quint16 font, quint16 format, bool style, quint8 usedAttributes)
{
    BiffRecord()
        .u16(font)
        .u16(format)
        .u16(style ? 0xFFF5 : 0x0001) // locked; a style has no parent, a cell format the Normal style
        .u8(0x20)                     // bottom aligned
        .u8(0)
        .u8(0)
        .u8(usedAttributes)
        .u32(0)
        .u32(0)
        .u16(0x20C0) // automatic pattern colours
        .appendTo(stream, kXf);
}

// XF numbers follow the order in which the records are written. The first General records are
// style formats, with number 0 carrying no used attributes. The six after them are cell formats:
// general, date and amount, then the same three in bold. The static_assert stops the build when
// BiffCellStyle's End is no longer 21.
void appendCellFormats(QByteArray &stream)
{
    appendXf(stream, kRegularFont, 0, true, 0);
    for (int i = 1; i < BiffCellStyle::General; ++i)
        appendXf(stream, kRegularFont, 0, true, 0xF4);
    constexpr quint8 kOwnNumberAndFont = 0x0C;
    appendXf(stream, kRegularFont, 0, false, 0);
    appendXf(stream, kRegularFont, kDateFormat, false, kOwnNumberAndFont);
    appendXf(stream, kRegularFont, kAmountFormat, false, kOwnNumberAndFont);
    appendXf(stream, kBoldFont, 0, false, kOwnNumberAndFont);
    appendXf(stream, kBoldFont, kDateFormat, false, kOwnNumberAndFont);
    appendXf(stream, kBoldFont, kAmountFormat, false, kOwnNumberAndFont);
    static_assert(BiffCellStyle::End == 21);
}

// Sheets are named by position counted from one, so index 0 gives "Sayfa1".
QString sheetName(qsizetype index)
{
    return u"Sayfa%1"_s.arg(index + 1);
}

} // namespace

QByteArray BiffWorkbookGlobals::build(const QList<qint64> &sheetSizes, const BiffSharedStrings &strings)
{
    QByteArray stream;
    appendBof(stream);
    BiffRecord().u16(kUtf16CodePage).appendTo(stream, kCodePage);
    BiffRecord()
        .u16(0x0168).u16(0x010E).u16(0x3A5C).u16(0x23BE) // window position and size
        .u16(0x0038).u16(0).u16(0).u16(1).u16(0x0258)    // scroll bars and tabs shown, first tab
        .appendTo(stream, kWindow1);
    BiffRecord().u16(0).appendTo(stream, kDateMode); // dates count from 1900
    // Four regular fonts fill numbers 0 to 3, so the bold font written after them is the one
    // kBoldFont refers to.
    for (int font = 0; font < 4; ++font)
        appendFont(stream, false);
    appendFont(stream, true);
    BiffRecord().u16(kDateFormat).string(u"dd.mm.yyyy"_s).appendTo(stream, kFormat);
    appendCellFormats(stream);
    BiffRecord().u16(0x8000).u8(0).u8(0xFF).appendTo(stream, kStyle); // the built-in Normal style

    // These are offsets into `stream` of each BOUNDSHEET's first body field, past the record's
    // 4-byte type and length header. They are patched below.
    QList<qsizetype> sheetOffsetFields;
    for (qsizetype i = 0; i < sheetSizes.size(); ++i) {
        sheetOffsetFields.append(stream.size() + 4);
        // The zero holds the place of the sheet's stream offset, which is unknown until the shared
        // strings and EOF are written.
        BiffRecord().u32(0).u8(0).u8(0).shortString(sheetName(i)).appendTo(stream, kBoundSheet);
    }
    strings.appendTo(stream);
    BiffRecord().appendTo(stream, kEof);

    // The first sheet starts right after the globals' EOF, and each later sheet after the previous
    // sheet's bytes. With globals of 3000 bytes and sheet sizes 500 and 800, the offsets written
    // are 3000 and 3500.
    qint64 sheetStart = stream.size();
    for (qsizetype i = 0; i < sheetSizes.size(); ++i) {
        // The offset is stored as a little-endian 32-bit value, as BIFF stores it.
        qToLittleEndian(quint32(sheetStart), stream.data() + sheetOffsetFields.at(i));
        sheetStart += sheetSizes.at(i);
    }
    return stream;
}
