/*
 * Checks AmountTyping::reformat, which takes the text typed into an amount field with its cursor
 * position and returns the text regrouped with dots every three digits and the cursor moved to
 * stay beside the same character. Every row passes 2 as the third argument; the rows cover dropped
 * third decimals, removed letters and leading zeros, a second comma ignored and the empty text.
 */
#include "ui/editors/AmountTyping.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestAmountTyping : public QObject
{
    Q_OBJECT
private slots:
    void amountRegroupsWhileTyping_data();
    void amountRegroupsWhileTyping();
};

void TestAmountTyping::amountRegroupsWhileTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("shownCursor");

    // "1234" with the cursor at 4 becomes "1.234"; the inserted dot pushes the cursor to 5, still
    // after the last digit.
    QTest::newRow("thousands") << u"1234"_s << 4 << u"1.234"_s << 5;
    QTest::newRow("millions with decimals") << u"1234567,8"_s << 9 << u"1.234.567,8"_s << 11;
    QTest::newRow("third decimal dropped") << u"12,345"_s << 6 << u"12,34"_s << 5;
    QTest::newRow("old dots regrouped") << u"1.2345"_s << 6 << u"12.345"_s << 6;
    // The cursor sits after "12", before the new dot, so it stays at 2.
    QTest::newRow("cursor inside") << u"12345"_s << 2 << u"12.345"_s << 2;
    QTest::newRow("negative") << u"-1000"_s << 5 << u"-1.000"_s << 6;
    QTest::newRow("letters dropped") << u"12a3"_s << 4 << u"123"_s << 3;
    QTest::newRow("leading zeros") << u"0012"_s << 4 << u"12"_s << 2;
    QTest::newRow("zero before comma kept") << u"0,5"_s << 3 << u"0,5"_s << 3;
    QTest::newRow("second comma ignored") << u"1,2,3"_s << 5 << u"1,23"_s << 4;
    QTest::newRow("empty") << u""_s << 0 << u""_s << 0;
}

void TestAmountTyping::amountRegroupsWhileTyping()
{
    QFETCH(QString, typed);
    QFETCH(int, cursor);
    QFETCH(QString, shown);
    QFETCH(int, shownCursor);

    const AmountTyping result = AmountTyping::reformat(typed, cursor, 2);
    QCOMPARE(result.text, shown);
    QCOMPARE(result.cursor, shownCursor);
}

QTEST_GUILESS_MAIN(TestAmountTyping)
#include "tst_ui_amounttyping.moc"
