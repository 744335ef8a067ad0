/*
 * ofSerialDate splits a serial day into a date and a time to the second, then hands them to
 * ofDateTime, which drops a midnight time.
 */
#include "SheetCellText.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Beyond 2^53 a double no longer holds every whole number; such a value
// was not typed as digits and keeps its shortest decimal form.
constexpr double kLargestExactWhole = 9007199254740992.0;
constexpr qint64 kMillisecondsPerDay = 86400000;

} // namespace

QString SheetCellText::ofNumber(double value)
{
    if (!std::isfinite(value))
        return {};
    // 12345678901.0 prints as 12345678901, never in exponent form.
    if (value == std::trunc(value) && std::fabs(value) < kLargestExactWhole)
        return QString::number(qint64(value));
    // Fixed notation with the fewest digits that read back the same value: 2.5 becomes 2,5.
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    text.replace(u'.', u',');
    return text;
}

QString SheetCellText::ofDateTime(const QDateTime &value)
{
    if (value.time() == QTime(0, 0))
        return value.date().toString(u"dd.MM.yyyy"_s);
    return value.toString(u"dd.MM.yyyy HH:mm:ss"_s);
}

QString SheetCellText::ofSerialDate(double serial, const QDate &origin)
{
    if (!std::isfinite(serial))
        return {};
    const qint64 milliseconds = std::llround(serial * kMillisecondsPerDay);
    // Rounds toward minus infinity so the time of day stays positive: -0.25 gives day -1 at
    // 18:00:00.
    const qint64 days = milliseconds >= 0 ? milliseconds / kMillisecondsPerDay
                                          : -((-milliseconds + kMillisecondsPerDay - 1) / kMillisecondsPerDay);
    const qint64 timeOfDay = milliseconds - days * kMillisecondsPerDay;
    // Milliseconds are cut to whole seconds.
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(timeOfDay / 1000 * 1000));
    return ofDateTime(QDateTime(origin.addDays(days), time));
}

QString SheetCellText::ofBoolean(bool value)
{
    return value ? u"True"_s : u"False"_s;
}
