/*
 * Converts colour text from templates to a stored 32-bit value, and that value to a QColor. parse
 * accepts a listed name, decimal text or '$' hex, keeping the raw bits. toColor separates the none
 * value, the clDefault value and system colours (top byte all ones, low byte an index) from plain
 * colours. fromRgb packs a QColor in the same byte order.
 */
#include "ReportColor.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// A value with its top byte all ones is a system colour, and its low byte selects the entry in
// systemColor.
constexpr quint32 systemColorFlag = 0xFF000000u;

struct NamedColor
{
    QLatin1StringView name;
    quint32 value;
};

// Names are matched case-insensitively before any number is tried. Plain colours keep red in the
// low byte, as toColor reads them: clRed is 0x0000FF.
constexpr std::array namedColors{
    NamedColor{"clBlack"_L1, 0x000000}, NamedColor{"clMaroon"_L1, 0x000080},
    NamedColor{"clGreen"_L1, 0x008000}, NamedColor{"clOlive"_L1, 0x008080},
    NamedColor{"clNavy"_L1, 0x800000}, NamedColor{"clPurple"_L1, 0x800080},
    NamedColor{"clTeal"_L1, 0x808000}, NamedColor{"clGray"_L1, 0x808080},
    NamedColor{"clSilver"_L1, 0xC0C0C0}, NamedColor{"clRed"_L1, 0x0000FF},
    NamedColor{"clLime"_L1, 0x00FF00}, NamedColor{"clYellow"_L1, 0x00FFFF},
    NamedColor{"clBlue"_L1, 0xFF0000}, NamedColor{"clFuchsia"_L1, 0xFF00FF},
    NamedColor{"clAqua"_L1, 0xFFFF00}, NamedColor{"clWhite"_L1, 0xFFFFFF},
    NamedColor{"clNone"_L1, 0x1FFFFFFF}, NamedColor{"clDefault"_L1, 0x20000000},
    NamedColor{"clBtnFace"_L1, 0xFF00000F}, NamedColor{"clBtnText"_L1, 0xFF000012},
    NamedColor{"clWindow"_L1, 0xFF000005}, NamedColor{"clWindowText"_L1, 0xFF000008},
    NamedColor{"clGrayText"_L1, 0xFF000011}, NamedColor{"clHighlight"_L1, 0xFF00000D},
    NamedColor{"clHighlightText"_L1, 0xFF00000E}, NamedColor{"clInfoBk"_L1, 0xFF000018},
};

QColor systemColor(quint32 index)
{
    // Indexes not listed, such as those of clBtnText (0x12) and clWindowText (0x08), paint black.
    switch (index) {
    case 0x05: return QColor(255, 255, 255);   // window
    case 0x0D: return QColor(0, 120, 215);     // highlight
    case 0x0E: return QColor(255, 255, 255);   // highlight text
    case 0x0F: return QColor(240, 240, 240);   // button face
    case 0x11: return QColor(109, 109, 109);   // grey text
    case 0x18: return QColor(255, 255, 225);   // tooltip background
    default: return QColor(0, 0, 0);           // the text colours
    }
}

} // namespace

ReportColor ReportColor::fromRgb(const QColor &color)
{
    // An invalid QColor becomes the none value, so toColor gives an invalid colour back.
    if (!color.isValid())
        return ReportColor(noneValue);
    // Red goes in the low byte and blue in the high byte, so pure red (255,0,0) gives 255 and pure
    // blue gives 16711680. Alpha is dropped.
    return ReportColor(qint32(color.red() | (color.green() << 8) | (color.blue() << 16)));
}

std::optional<ReportColor> ReportColor::parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const NamedColor &named : namedColors) {
        if (trimmed.compare(named.name, Qt::CaseInsensitive) == 0)
            return ReportColor(qint32(named.value));
    }
    bool ok = false;
    // "$00FF00" reads as hex 65280. Decimal text may be negative: "-16777208" is 0xFF000008, the
    // system colour with index 8.
    qint64 number = trimmed.startsWith(u'$') ? trimmed.mid(1).toLongLong(&ok, 16) : trimmed.toLongLong(&ok);
    // The range allows both signed and unsigned 32-bit readings, and the casts keep the bits. So
    // 4278190088 and -16777208 store the same value.
    if (!ok || number < -2147483648LL || number > 0xFFFFFFFFLL)
        return std::nullopt;
    return ReportColor(qint32(quint32(number)));
}

QColor ReportColor::toColor() const
{
    const quint32 bits = quint32(m_value);
    if (m_value == noneValue)
        return QColor();
    if ((bits & systemColorFlag) == systemColorFlag)
        return systemColor(bits & 0xFFu);
    // The clDefault value from the table paints black.
    if (m_value == 0x20000000)
        return QColor(0, 0, 0);
    // The low byte is red, the next byte green and the third blue; the top byte is ignored.
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

QString ReportColor::toText() const
{
    // Written as signed decimal, so a system colour saves as a negative number whatever form it
    // was read in.
    return QString::number(m_value);
}
