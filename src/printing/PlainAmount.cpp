#include "printing/PlainAmount.h"

#include <QRegularExpression>

std::optional<double> parsePlainAmount(const QString &text)
{
    static const QRegularExpression plainNumber(
        QStringLiteral(R"(\A[+-]?(?:[0-9]+(?:[.,][0-9]+)?|[.,][0-9]+)\z)"));
    if (!plainNumber.match(text).hasMatch())
        return std::nullopt;

    QString normalized = text;
    normalized.replace(QLatin1Char(','), QLatin1Char('.'));
    return normalized.toDouble();
}
