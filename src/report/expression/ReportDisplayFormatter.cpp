/*
 * Turns an expression's value into printed text under a memo's display format. format chooses a
 * path by the format's kind and the value's type, falling back to plain text conversion when they
 * do not match. Numeric formats containing '%' go to formatSpecifier, which fills its one
 * printf-like specifier through specifierText; other numeric formats go to NumberFormat as
 * patterns. Boolean formats are split at their first comma.
 */
#include "ReportDisplayFormatter.h"

#include "DateTimePattern.h"
#include "ReportExpressionError.h"
#include "ReportValueConversion.h"

#include "settings/NumberFormat.h"
#include "settings/RegionalFormat.h"

#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString fixedPattern(bool grouped, int decimals)
{
    // fixedPattern(true, 2) gives ",0.00" and fixedPattern(false, 0) gives "0".
    QString pattern = grouped ? u",0"_s : u"0"_s;
    if (decimals > 0)
        pattern += u'.' + QString(decimals, u'0');
    return pattern;
}

QString specifierText(double value, QChar type, int precision)
{
    switch (type.toLower().unicode()) {
    case u'n':
        // A missing precision means two decimals for n and f.
        return NumberFormat::format(value, fixedPattern(true, precision < 0 ? 2 : precision));
    case u'f':
        return NumberFormat::format(value, fixedPattern(false, precision < 0 ? 2 : precision));
    case u'd': {
        const qint64 whole = ReportValueConversion::toInteger(value);
        // The sign is kept apart so the zero padding goes between it and the digits: -5 under
        // "%.3d" prints "-005".
        const QString digits = QString::number(std::abs(whole)).rightJustified(qMax(precision, 0), u'0');
        return whole < 0 ? u'-' + digits : digits;
    }
    case u'e': {
        // The precision counts significant digits, so one is taken off for the digit before the
        // point: "%.3e" keeps two decimals. The point is then replaced by the regional separator.
        QString text = QString::number(value, 'E', precision < 0 ? 14 : qMax(precision - 1, 0));
        return text.replace(u'.', RegionalFormat::decimalSeparator);
    }
    case u'g':
    case u's':
        return ReportValueConversion::numberText(value);
    default:
        // A type that takes no number gives a null string, which formatSpecifier turns into an
        // error.
        return {};
    }
}

QString booleanText(bool value, const QString &formatString)
{
    const qsizetype comma = formatString.indexOf(u',');
    if (comma < 0)
        return ReportValueConversion::toText(value);
    // The text before the comma is for false and the text after it for true: "No,Yes" prints "Yes"
    // for true.
    return value ? formatString.mid(comma + 1) : formatString.left(comma);
}

} // namespace

QString ReportDisplayFormatter::format(const QVariant &value, const ReportDisplayFormat &displayFormat)
{
    const QString &formatString = displayFormat.formatString;
    // An empty format or a null value skips every kind.
    if (formatString.isEmpty() || value.isNull())
        return ReportValueConversion::toText(value);
    switch (displayFormat.kind) {
    case ReportDisplayFormat::Kind::Numeric:
        if (!ReportValueConversion::isNumber(value))
            break;
        if (formatString.contains(u'%'))
            return formatSpecifier(value.toDouble(), formatString);
        return NumberFormat::format(value.toDouble(), formatString);
    case ReportDisplayFormat::Kind::DateTime:
        if (!ReportValueConversion::isDateOrTime(value))
            break;
        return DateTimePattern::format(ReportValueConversion::toDateTime(value), formatString);
    case ReportDisplayFormat::Kind::Boolean:
        if (value.typeId() != QMetaType::Bool)
            break;
        return booleanText(value.toBool(), formatString);
    case ReportDisplayFormat::Kind::Text:
        break;
    }
    return ReportValueConversion::toText(value);
}

QString ReportDisplayFormatter::formatSpecifier(double value, const QString &formatString)
{
    // Captures an optional '-' for left alignment, a width, a precision after a dot, and the type
    // letter; "%%" prints one percent sign.
    static const QRegularExpression specifier(uR"(%(-?)(\d*)(?:\.(\d+))?([a-zA-Z%]))"_s);

    QString out;
    qsizetype at = 0;
    bool used = false;
    QRegularExpressionMatchIterator matches = specifier.globalMatch(formatString);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        out += formatString.mid(at, match.capturedStart() - at);
        at = match.capturedEnd();
        const QChar type = match.capturedView(4).at(0);
        if (type == u'%') {
            out += u'%';
            continue;
        }
        const int precision = match.capturedView(3).isEmpty() ? -1 : match.capturedView(3).toInt();
        // Only the first number specifier is filled; any later one gets a null text and so throws.
        const QString text = used ? QString() : specifierText(value, type, precision);
        if (text.isNull()) // a second specifier, or one that takes no number
            throw ReportExpressionError(u"Desteklenmeyen biçim: '%1'"_s.arg(formatString));
        used = true;
        // An empty width reads as 0 and pads nothing; "%8.2f" pads on the left to eight
        // characters, "%-8.2f" on the right, and a longer text is not cut.
        const int width = match.capturedView(2).toInt();
        out += match.capturedView(1).isEmpty() ? text.rightJustified(width, u' ') : text.leftJustified(width, u' ');
    }
    // The text after the last specifier is kept as it stands.
    out += formatString.mid(at);
    return out;
}
