/*
 * Checks that the grid's Turkish name comparison never disagrees with the database's PXW_TURK
 * collation, and that it puts Turkish letters, case, digits and length in fixed orders.
 * gridOrderAgreesWithTheDatabase inserts many names in one transaction, reads them back in
 * collation order and requires DataGridTurkishOrder::compare to find no adjacent pair out of
 * order. The rollback at the end leaves the company unchanged. turkishLetters checks each pair
 * both ways and that trailing spaces do not count.
 */
#include "SeededCompany.h"
#include "text/Windows1254.h"
#include "ui/grid/DataGridTurkishOrder.h"

#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Names the database stores: each character of the code page before and
// after a letter (so a character that the database weighs with a letter
// shows up among that letter's names), and names as people type them.
QStringList namesToOrder()
{
    // Hand-picked pairs: accented and plain letters, case and trailing-space variants, ß against
    // ss, punctuation, digits and currency signs.
    QStringList names = {u"Çağla"_s, u"Cemil"_s, u"ılgın"_s, u"Irmak"_s, u"İlker"_s, u"ismail"_s, u"Âdem"_s,
                         u"Adem"_s, u"ADEM "_s, u"Ömer"_s, u"Oya"_s, u"Şule"_s, u"SUAT"_s, u"Tarık"_s,
                         u"Ümit"_s, u"Uğur"_s, u"Ğ"_s, u"O'Brien"_s, u"Ali-Veli"_s, u"[ABC]"_s, u"_alt"_s,
                         u"12 Mart Ltd"_s, u"€uro"_s, u"ßtest"_s, u"Ÿves"_s, u"Ünal Ltd. Şti."_s,
                         u"millî"_s, u"milli"_s, u"Ärger"_s, u"Adler"_s, u"Straße"_s, u"Strasse"_s, u"Strast"_s, u"milky"_s, u"Ñandu"_s, u"Nur"_s, u"Øre"_s, u"Zeki"_s};
    // Every byte from 0x20 up is decoded as Windows-1254. A byte that yields the replacement
    // character U+FFFD has no character and is skipped. A character c gives "cm", "cb" and "mc",
    // so it is compared against letters on both sides.
    for (int byte = 0x20; byte < 0x100; ++byte) {
        const QString character = Windows1254::decode(QByteArray(1, char(byte)));
        if (character.at(0).unicode() == 0xFFFD)
            continue;
        names << character + u"m"_s << character + u"b"_s << u"m"_s + character;
    }
    return names;
}

} // namespace

class TestNameOrder : public QObject
{
    Q_OBJECT
private slots:
    void gridOrderAgreesWithTheDatabase();
    void turkishLetters_data();
    void turkishLetters();
};

// The note lists arrive in the database's name order and are shown in the
// grid's: where the two disagree a list could not grow at its end.
void TestNameOrder::gridOrderAgreesWithTheDatabase()
{
    // The constructor argument is passed as the test gives it.
    SeededCompany company(false);
    // Inserts and select share one transaction, so the select sees the uncommitted names, and the
    // rollback removes them.
    fb::Transaction transaction(company.module->Database);
    fb::Query insert(transaction);
    // The name goes in as a parameter, so names such as O'Brien need no quoting.
    insert.setSql(u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID, :NAME)"_s);
    const QStringList names = namesToOrder();
    for (const QString &name : names) {
        insert.setParam(u"NAME"_s, name);
        insert.exec();
    }
    fb::Query ordered(transaction);
    ordered.setSql(u"SELECT BORCLU FROM SENET_BORCLU ORDER BY BORCLU COLLATE PXW_TURK"_s);
    ordered.exec();
    QStringList fromDatabase;
    while (ordered.next())
        fromDatabase << ordered.value(0).toString();
    // Every inserted name comes back and no other rows do, so the table holds only these names.
    QCOMPARE(fromDatabase.size(), names.size());
    // Only adjacent pairs are compared. Equal results are allowed, and any pair the grid would put
    // the other way round fails with both names quoted.
    for (qsizetype i = 1; i < fromDatabase.size(); ++i) {
        if (DataGridTurkishOrder::compare(fromDatabase[i - 1], fromDatabase[i]) > 0)
            QFAIL(qPrintable(u"\"%1\" comes before \"%2\" in the database"_s.arg(fromDatabase[i - 1], fromDatabase[i])));
    }
    transaction.rollback();
}

void TestNameOrder::turkishLetters_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("Ç after C") << u"Cuma"_s << u"Çağla"_s;
    QTest::newRow("Ç before D") << u"Çoban"_s << u"Dal"_s;
    QTest::newRow("Ş between S and T") << u"Suat"_s << u"Şule"_s;
    QTest::newRow("dotless before dotted") << u"Irmak"_s << u"İlker"_s;
    QTest::newRow("Ö after O") << u"Oya"_s << u"Ömer"_s;
    QTest::newRow("Ü after U") << u"Uzun"_s << u"Ümit"_s;
    QTest::newRow("Ğ after G") << u"Gül"_s << u"Ğ"_s;
    QTest::newRow("case ignored") << u"ahmet"_s << u"BEKİR"_s;
    QTest::newRow("capital I is dotless") << u"ILGIN"_s << u"ilker"_s;
    QTest::newRow("digits before letters") << u"12 Mart"_s << u"Ada"_s;
    QTest::newRow("shorter first") << u"Ali"_s << u"Ali Can"_s;
}

void TestNameOrder::turkishLetters()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QVERIFY(DataGridTurkishOrder::compare(before, after) < 0);
    QVERIFY(DataGridTurkishOrder::compare(after, before) > 0);
    // Trailing spaces are ignored: "Ali  " compares equal to "Ali".
    QCOMPARE(DataGridTurkishOrder::compare(QString(before + u"  "_s), before), 0);
}

// No widgets are shown, so no QApplication is built.
QTEST_GUILESS_MAIN(TestNameOrder)
#include "tst_nameorder.moc"
