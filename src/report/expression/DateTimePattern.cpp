/*
 * Formats a date-time by walking the pattern from left to right. Quoted text is copied as it
 * stands, and am/pm and a/p markers are matched first. Otherwise a run of one repeated letter is
 * measured, ignoring case, and the run's length picks the form of the value. The choice of a
 * 12-hour clock is made once for the whole pattern before the walk, so an am/pm anywhere changes
 * every hour. The afterHour flag carries state from run to run, so that an m or mm after an hour
 * reads as minutes.
 */
#include "DateTimePattern.h"

#include "settings/DateFormat.h"
#include "settings/RegionalFormat.h"

using namespace Qt::StringLiterals;

namespace {

const QStringList monthNames{u"Ocak"_s,   u"Şubat"_s,   u"Mart"_s,  u"Nisan"_s, u"Mayıs"_s,  u"Haziran"_s,
                             u"Temmuz"_s, u"Ağustos"_s, u"Eylül"_s, u"Ekim"_s,  u"Kasım"_s, u"Aralık"_s};
const QStringList shortMonthNames{u"Oca"_s, u"Şub"_s, u"Mar"_s, u"Nis"_s, u"May"_s, u"Haz"_s,
                                  u"Tem"_s, u"Ağu"_s, u"Eyl"_s, u"Eki"_s, u"Kas"_s, u"Ara"_s};
// Monday first, as QDate::dayOfWeek counts.
const QStringList dayNames{u"Pazartesi"_s, u"Salı"_s, u"Çarşamba"_s, u"Perşembe"_s,
                           u"Cuma"_s,      u"Cumartesi"_s, u"Pazar"_s};
const QStringList shortDayNames{u"Pzt"_s, u"Sal"_s, u"Çar"_s, u"Per"_s, u"Cum"_s, u"Cmt"_s, u"Paz"_s};

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

// Counts the repeated letter starting at `at`, ignoring case: "dDd" is one run of 3, and "ddMM" at
// 0 gives 2.
qsizetype runLength(QStringView pattern, qsizetype at)
{
    const QChar letter = pattern.at(at).toLower();
    qsizetype end = at + 1;
    while (end < pattern.size() && pattern.at(end).toLower() == letter)
        ++end;
    return end - at;
}

bool startsWithIgnoringCase(QStringView pattern, qsizetype at, QStringView word)
{
    return pattern.mid(at).startsWith(word, Qt::CaseInsensitive);
}

bool usesTwelveHours(QStringView pattern)
{
    return pattern.contains(u"am/pm"_s, Qt::CaseInsensitive) || pattern.contains(u"a/p"_s, Qt::CaseInsensitive);
}

} // namespace

QString DateTimePattern::format(const QDateTime &moment, QStringView pattern)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    const bool twelveHours = usesTwelveHours(pattern);
    // On the 12-hour clock, hours 0 and 12 both show as 12 and hour 13 shows as 1. Without am/pm,
    // the 0–23 hour is used.
    const int hour = twelveHours ? (time.hour() % 12 == 0 ? 12 : time.hour() % 12) : time.hour();

    QString out;
    bool afterHour = false;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        if (c == u'\'' || c == u'"') {
            // An unclosed quote copies the rest of the pattern. i then passes the end, and the
            // loop stops.
            const qsizetype close = pattern.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            out += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        // Checked before the letter runs, so the m of am/pm is never read as a month or as
        // minutes.
        if (startsWithIgnoringCase(pattern, i, u"am/pm")) {
            out += time.hour() < 12 ? u"am"_s : u"pm"_s;
            i += 5;
            continue;
        }
        if (startsWithIgnoringCase(pattern, i, u"a/p")) {
            out += time.hour() < 12 ? u"a"_s : u"p"_s;
            i += 3;
            continue;
        }
        const qsizetype run = runLength(pattern, i);
        bool isHour = false;
        switch (c.toLower().unicode()) {
        case u'd':
            if (run >= 5)
                out += DateFormat::format(date);
            else if (run == 4)
                out += dayNames.at(date.dayOfWeek() - 1);
            else if (run == 3)
                out += shortDayNames.at(date.dayOfWeek() - 1);
            else
                out += run == 2 ? twoDigits(date.day()) : QString::number(date.day());
            break;
        case u'm':
            // Only m and mm become minutes after an hour. mmm and mmmm still give month names.
            if (afterHour && run <= 2)
                out += run == 2 ? twoDigits(time.minute()) : QString::number(time.minute());
            else if (run >= 4)
                out += monthNames.at(date.month() - 1);
            else if (run == 3)
                out += shortMonthNames.at(date.month() - 1);
            else
                out += run == 2 ? twoDigits(date.month()) : QString::number(date.month());
            break;
        case u'y':
            // One or two y give the last two digits (2024 gives 24). Three or more give the whole
            // year, padded to four digits.
            out += run <= 2 ? twoDigits(date.year() % 100) : QString::number(date.year()).rightJustified(4, u'0');
            break;
        case u'h':
            out += run >= 2 ? twoDigits(hour) : QString::number(hour);
            isHour = true;
            break;
        case u'n':
            out += run >= 2 ? twoDigits(time.minute()) : QString::number(time.minute());
            break;
        case u's':
            out += run >= 2 ? twoDigits(time.second()) : QString::number(time.second());
            break;
        case u'z':
            // Milliseconds are padded only for three or more z: 5 ms gives "005" with zzz and "5"
            // with z.
            out += run >= 3 ? QString::number(time.msec()).rightJustified(3, u'0') : QString::number(time.msec());
            break;
        case u'c':
            out += DateFormat::format(date);
            if (time != QTime(0, 0))
                out += u' ' + DateFormat::format(time);
            break;
        case u'/':
            // Each slash in the run becomes one regional date separator.
            out += QString(run, RegionalFormat::dateSeparator);
            break;
        default:
            // Any other run, including unknown letters, is copied unchanged.
            out += pattern.mid(i, run);
        }
        // An "m" after an hour means minutes even with a separator between.
        if (isHour)
            afterHour = true;
        else if (c.isLetter())
            afterHour = false;
        // The whole run is consumed, so "hhh" is one two-digit hour, not an hour followed by an h.
        i += run;
    }
    return out;
}
