/*
 * Table-driven check of DateTimePattern::format against patterns for day, month, year, hour,
 * minute, second and millisecond parts in either case, Turkish month and day names, whole-date
 * codes, twelve-hour markers, quoted literals and copied separators. Each row gives a moment, a
 * pattern and the exact text expected.
 */
#include "report/expression/DateTimePattern.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestDateTimePattern : public QObject
{
    Q_OBJECT
private slots:
    void format_data();
    void format();
};

void TestDateTimePattern::format_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    // Fourteen hours gives "2 pm" on the twelve-hour clock, and 7 milliseconds print as "007"
    // under zzz.
    const QDateTime afternoon(QDate(2024, 3, 5), QTime(14, 5, 3, 7));
    // 31 August 2024 is a Saturday, and its single-digit hour and minute test the short h and n
    // forms.
    const QDateTime morning(QDate(2024, 8, 31), QTime(9, 7, 0));
    QTest::newRow("day.month.year") << afternoon << u"dd.mm.yyyy"_s << u"05.03.2024"_s;
    QTest::newRow("capitals") << afternoon << u"DD.MM.YYYY"_s << u"05.03.2024"_s;
    QTest::newRow("short parts") << afternoon << u"d.m.yy"_s << u"5.3.24"_s;
    // The slash prints the date separator, here a dot, not a slash.
    QTest::newRow("slash is the date separator") << afternoon << u"dd/mm/yyyy"_s << u"05.03.2024"_s;
    QTest::newRow("time") << afternoon << u"hh:nn:ss"_s << u"14:05:03"_s;
    // Right after an hour part, mm reads as minutes; in the next row the first mm, after the day,
    // is the month.
    QTest::newRow("m after an hour is minutes") << afternoon << u"hh:mm"_s << u"14:05"_s;
    QTest::newRow("m after the date is the month") << afternoon << u"dd.mm.yyyy hh:mm"_s << u"05.03.2024 14:05"_s;
    QTest::newRow("milliseconds") << afternoon << u"ss.zzz"_s << u"03.007"_s;
    QTest::newRow("short hour") << morning << u"h:n"_s << u"9:7"_s;
    QTest::newRow("month names") << afternoon << u"mmm mmmm"_s << u"Mar Mart"_s;
    QTest::newRow("Turkish month name") << morning << u"d mmmm yyyy"_s << u"31 Ağustos 2024"_s;
    QTest::newRow("day names") << afternoon << u"ddd dddd"_s << u"Sal Salı"_s;
    QTest::newRow("Saturday") << morning << u"dddd"_s << u"Cumartesi"_s;
    QTest::newRow("short date") << morning << u"ddddd"_s << u"31.08.2024"_s;
    QTest::newRow("date and time") << afternoon << u"c"_s << u"05.03.2024 14:05:03"_s;
    // At exactly midnight, c drops the time part.
    QTest::newRow("date alone at midnight") << QDateTime(QDate(2024, 3, 5), QTime(0, 0)) << u"c"_s << u"05.03.2024"_s;
    QTest::newRow("twelve hours") << afternoon << u"h:nn am/pm"_s << u"2:05 pm"_s;
    // Noon counts as p, and hh keeps 12 rather than 0.
    QTest::newRow("noon on twelve hours") << QDateTime(QDate(2024, 3, 5), QTime(12, 0)) << u"hh a/p"_s << u"12 p"_s;
    QTest::newRow("quoted text") << afternoon << u"'Tarih:' dd.mm.yyyy \"saat\" hh"_s
                                 << u"Tarih: 05.03.2024 saat 14"_s;
    QTest::newRow("other characters copied") << afternoon << u"yyyy-mm-dd"_s << u"2024-03-05"_s;
    // A quote with no closing partner makes the rest of the pattern literal text.
    QTest::newRow("unclosed quote runs to the end") << afternoon << u"yyyy 'yıl"_s << u"2024 yıl"_s;
}

void TestDateTimePattern::format()
{
    QFETCH(QDateTime, moment);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(DateTimePattern::format(moment, pattern), expected);
}

QTEST_GUILESS_MAIN(TestDateTimePattern)
#include "tst_DateTimePattern.moc"
