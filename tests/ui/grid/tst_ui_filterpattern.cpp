/*
 * Tests the text-entry language of the grid filters. FilterPattern matches one cell against an
 * entry where % stands for any run of characters, including none, and _ stands for exactly one;
 * all other text must match the whole cell, with Turkish case rules when case is ignored.
 * ColumnFilter then keeps one entry per column and turns them into one row predicate for a
 * dataset. That dataset's date, amount and text columns each read the entry in their own way, and
 * every condition must hold for a row to stay.
 */
#include "SenetFixture.h"

#include "ui/grid/ColumnFilter.h"
#include "ui/grid/FilterPattern.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TstUiFilterPattern : public QObject
{
    Q_OBJECT

private slots:
    void matching_data();
    void matching();
    void columnFilterOnDataset_data();
    void columnFilterOnDataset();
    void emptyEntryRemovesCondition();
};

void TstUiFilterPattern::matching_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("expected");

    QTest::newRow("dotted capital I") << u"İLKER"_s << u"ilker"_s << false << true;
    QTest::newRow("dotless capital I") << u"ILGAZ"_s << u"ılgaz"_s << false << true;
    QTest::newRow("I is not i") << u"ILGAZ"_s << u"ilgaz"_s << false << false;
    QTest::newRow("i is not ı") << u"ilgaz"_s << u"ILGAZ"_s << false << false;
    QTest::newRow("plain equals") << u"AHMET"_s << u"Ahmet"_s << false << true;
    // Without % or _ the entry is anchored at both ends, so "AHMET" matches neither a longer cell
    // nor a cell that merely contains it.
    QTest::newRow("plain is not prefix") << u"AHMET"_s << u"Ahmet Yılmaz"_s << false << false;
    QTest::newRow("plain is not contains") << u"YILMAZ"_s << u"Ahmet Yılmaz"_s << false << false;
    QTest::newRow("trailing percent") << u"AHMET%"_s << u"Ahmet Yılmaz"_s << false << true;
    QTest::newRow("trailing percent, empty run") << u"AHMET%"_s << u"Ahmet"_s << false << true;
    QTest::newRow("percent anchors start") << u"AHMET%"_s << u"Mehmet Ahmet"_s << false << false;
    QTest::newRow("percent both sides") << u"%YIL%"_s << u"Ahmet Yılmaz"_s << false << true;
    // A lone % matches an empty or null cell, because its run may be empty; a lone _ does not, as
    // it needs one character.
    QTest::newRow("percent alone, empty cell") << u"%"_s << QString() << false << true;
    QTest::newRow("underscore one char") << u"_hmet"_s << u"Ahmet"_s << false << true;
    QTest::newRow("underscore needs a char") << u"_hmet"_s << u"hmet"_s << false << false;
    QTest::newRow("underscore inside") << u"A_MET"_s << u"ahmet"_s << false << true;
    QTest::newRow("underscore, empty cell") << u"_"_s << QString() << false << false;
    QTest::newRow("underscore not two") << u"A_"_s << u"Abc"_s << false << false;
    QTest::newRow("runs in order") << u"a%b%c"_s << u"aXbYc"_s << false << true;
    QTest::newRow("runs out of order") << u"a%b%c"_s << u"aXcYb"_s << false << false;
    // The first "a" in "aab" cannot start the final run "ab", so matching must try again from a
    // later position. "abx" fails because the pattern has to consume the cell to its end.
    QTest::newRow("run retried") << u"%ab"_s << u"aab"_s << false << true;
    QTest::newRow("run must reach end") << u"%ab"_s << u"abx"_s << false << false;
    // In "xxaya" the last "a" is followed by nothing for _ to take, and "a_" at "ay" leaves "a"
    // over. Only "xxay" ends exactly after one character.
    QTest::newRow("run then one") << u"%a_"_s << u"xxaya"_s << false << false;
    QTest::newRow("run then one at end") << u"%a_"_s << u"xxay"_s << false << true;
    QTest::newRow("sensitive equal") << u"Ahmet"_s << u"Ahmet"_s << true << true;
    QTest::newRow("sensitive differs") << u"AHMET"_s << u"Ahmet"_s << true << false;
    QTest::newRow("sensitive pattern") << u"Ah%"_s << u"Ahmet"_s << true << true;
    QTest::newRow("sensitive pattern differs") << u"ah%"_s << u"Ahmet"_s << true << false;
}

void TstUiFilterPattern::matching()
{
    QFETCH(QString, entry);
    QFETCH(QString, cell);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, expected);

    // The flag picks whether letters are compared as typed or folded.
    const FilterPattern pattern(entry, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    QCOMPARE(pattern.matches(cell), expected);
}

void TstUiFilterPattern::columnFilterOnDataset_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<qint64>>("amountsInCents");

    // The three notes hold 1250.00, 50.50 and 0.99, which read back as 125000, 5050 and 99 cents.
    // A date entry is parsed as a date, so "5/3/24" selects the same two notes due 2024-03-05 as
    // "05.03.2024". Text that is not a date selects none.
    QTest::newRow("date") << QStringList{u"VADE_TARIHI"_s} << QStringList{u"05.03.2024"_s}
                          << QList<qint64>{125000, 5050};
    QTest::newRow("date typed otherwise") << QStringList{u"VADE_TARIHI"_s} << QStringList{u"5/3/24"_s}
                                          << QList<qint64>{125000, 5050};
    QTest::newRow("not a date") << QStringList{u"VADE_TARIHI"_s} << QStringList{u"yarın"_s} << QList<qint64>{};
    // An entry with % on a date column is matched against the shown date text, so only the April
    // note stays.
    QTest::newRow("date pattern") << QStringList{u"VADE_TARIHI"_s} << QStringList{u"%.04.2024"_s}
                                  << QList<qint64>{99};
    QTest::newRow("amount grouped") << QStringList{u"TUTAR"_s} << QStringList{u"1.250,00"_s}
                                    << QList<qint64>{125000};
    // Amounts compare by value: "1250" and "1.250,00" both equal 1250.00. "50" does not select
    // 50.50, because amounts are never matched as prefixes.
    QTest::newRow("amount fewer decimals") << QStringList{u"TUTAR"_s} << QStringList{u"1250"_s}
                                           << QList<qint64>{125000};
    QTest::newRow("amount is not a prefix") << QStringList{u"TUTAR"_s} << QStringList{u"50"_s} << QList<qint64>{};
    // The boolean column is matched as text without case, so "FALSE" keeps every row.
    QTest::newRow("text ignores case") << QStringList{u"YAZDIR"_s} << QStringList{u"FALSE"_s}
                                       << QList<qint64>{125000, 5050, 99};
    // All conditions must hold together: only the 50.50 note passes the text, date and amount
    // entries at once.
    QTest::newRow("and") << QStringList{u"YAZDIR"_s, u"VADE_TARIHI"_s, u"TUTAR"_s}
                         << QStringList{u"f%"_s, u"05.03.2024"_s, u"50,5"_s} << QList<qint64>{5050};
    // An entry on field index 99, which no field has, leaves no rows.
    QTest::newRow("unknown column") << QStringList{u"YOK"_s} << QStringList{u"x"_s} << QList<qint64>{};
}

void TstUiFilterPattern::columnFilterOnDataset()
{
    QFETCH(QStringList, fields);
    QFETCH(QStringList, entries);
    QFETCH(QList<qint64>, amountsInCents);

    SenetFixture f;
    const qint64 debtor = f.addDebtor(u"Ayşe"_s);
    // Amounts are given as text with a dot, which is the fixture's own format and not the
    // filter's.
    f.addNote(debtor, u"2024-03-05"_s, u"1250.00"_s);
    f.addNote(debtor, u"2024-03-05"_s, u"50.50"_s);
    f.addNote(debtor, u"2024-04-07"_s, u"0.99"_s);
    // Opening the debtors brings the notes with them, which the record count then checks.
    f.debtors->open();
    fb::Dataset &notes = *f.notes;
    QCOMPARE(notes.recordCount(), 3);

    ColumnFilter filter;
    for (int i = 0; i < fields.size(); ++i)
        filter.setEntry(fields[i] == u"YOK"_s ? 99 : notes.fieldIndex(fields[i]), entries[i]);
    notes.setFilter(filter.predicate(notes.fields()));

    QList<qint64> shown;
    for (int row = 0; row < notes.recordCount(); ++row)
        shown.append(notes.row(row).decimal(notes.fieldIndex(u"TUTAR"_s)).units);
    QCOMPARE(shown, amountsInCents);
}

void TstUiFilterPattern::emptyEntryRemovesCondition()
{
    ColumnFilter filter;
    filter.setEntry(2, u"AHMET"_s);
    QCOMPARE(filter.entry(2), u"AHMET"_s);
    // An empty entry removes its column's condition, so the filter becomes empty again.
    filter.setEntry(2, QString());
    QVERIFY(filter.isEmpty());
}

QTEST_GUILESS_MAIN(TstUiFilterPattern)
#include "tst_ui_filterpattern.moc"
