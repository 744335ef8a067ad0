#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// How expression values turn into one another. Numbers are integers or
// doubles, texts strings, dates QDate/QDateTime/QTime; a null value (a field
// with no value) reads as 0, as an empty text and as false. Dates count as
// day numbers from 30.12.1899 where a number is wanted, as templates have
// always done date arithmetic. A value that cannot be converted raises a
// ReportExpressionError that quotes it.
class ReportValueConversion
{
public:
    static bool isNumber(const QVariant &value);
    static bool isIntegral(const QVariant &value);
    static bool isText(const QVariant &value);
    static bool isDateOrTime(const QVariant &value);

    static double toNumber(const QVariant &value);
    // Rounded half away from zero.
    static qint64 toInteger(const QVariant &value);
    static bool toBoolean(const QVariant &value);
    static QDateTime toDateTime(const QVariant &value);
    static QDateTime fromDayNumber(double days);

    // The text a value prints as without a display format: 1234,5 for
    // numbers, 05.03.2024 for dates (with 14:05:33 when there is a time),
    // "True"/"False", and an empty text for null.
    static QString toText(const QVariant &value);
    // A number as FloatToStr writes it: up to 15 significant digits, a
    // decimal comma, no grouping.
    static QString numberText(double value);
    // A text the way a Turkish user writes a number ("1.234,56", "-12,5").
    static double parseNumber(const QString &text);
};
