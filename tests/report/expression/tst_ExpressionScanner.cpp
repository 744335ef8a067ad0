/*
 * Covers two entry points of ExpressionScanner. bracketedExpressions pulls the contents of
 * top-level square brackets out of a memo text. scanText lists what the bracketed expressions
 * refer to, split into dataset fields, other names and system variables. Each row gives a text and
 * the exact lists expected, in order of first appearance, with function names, keywords, literals
 * and operators kept out of every list.
 */
#include "report/expression/ExpressionScanner.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Fields = QList<FieldReference>;

class TestExpressionScanner : public QObject
{
    Q_OBJECT
private slots:
    void bracketedExpressions_data();
    void bracketedExpressions();
    void uses_data();
    void uses();
};

void TestExpressionScanner::bracketedExpressions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expressions");

    QTest::newRow("plain text") << u"Sayın borçlu"_s << QStringList{};
    QTest::newRow("two") << u"Sayfa [Page#] / [TotalPages#]"_s << QStringList{u"Page#"_s, u"TotalPages#"_s};
    // Only the outer bracket counts; the inner [x] stays part of the expression text.
    QTest::newRow("nested brackets") << u"a [IIF([x] > 0, 1, 2)] b"_s << QStringList{u"IIF([x] > 0, 1, 2)"_s};
    // Brackets inside quoted strings neither open nor close an expression.
    QTest::newRow("bracket in a string") << u"[IIF(<A>=0,'[',']')]"_s << QStringList{u"IIF(<A>=0,'[',']')"_s};
    // An unclosed bracket at the end yields nothing.
    QTest::newRow("unclosed") << u"[Date] ve [eksik"_s << QStringList{u"Date"_s};
    // Text outside the brackets, markup included, is ignored.
    QTest::newRow("html around") << u"<b>[Fr_Firma.\"UNVAN\"]</b>"_s << QStringList{u"Fr_Firma.\"UNVAN\""_s};
}

void TestExpressionScanner::bracketedExpressions()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expressions);
    QCOMPARE(ExpressionScanner::bracketedExpressions(text), expressions);
}

void TestExpressionScanner::uses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("system");

    QTest::newRow("angle field") << u"[<Fr_Senet_Tutar.\"TUTAR\">]"_s
                                 << Fields{{u"Fr_Senet_Tutar"_s, u"TUTAR"_s}} << QStringList{} << QStringList{};
    QTest::newRow("bare field") << u"Vade: [Fr_Senet_Tutar.\"VADE_TARIHI\"]"_s
                                << Fields{{u"Fr_Senet_Tutar"_s, u"VADE_TARIHI"_s}} << QStringList{} << QStringList{};
    // Blanks around the dot and inside the angle brackets are dropped, while the quoted field name
    // keeps its blank and Turkish letters.
    QTest::newRow("field with blanks and Turkish letters")
        << u"[< Fr_Rapor . \"ŞUBE ADI\" >]"_s << Fields{{u"Fr_Rapor"_s, u"ŞUBE ADI"_s}} << QStringList{}
        << QStringList{};
    QTest::newRow("variables") << u"[Senet_Yazi] ve [<TSenet_Yazi>]"_s << Fields{}
                               << QStringList{u"Senet_Yazi"_s, u"TSenet_Yazi"_s} << QStringList{};
    QTest::newRow("system variables") << u"[Date] [Time] [Page#] [TotalPages#] [<Line#>]"_s << Fields{}
                                      << QStringList{}
                                      << QStringList{u"Date"_s, u"Time"_s, u"Page#"_s, u"TotalPages#"_s, u"Line#"_s};
    // IIF, IntToStr, and, not and the quoted strings give no uses, and the field read twice is
    // listed once.
    QTest::newRow("functions, literals and operators are no uses")
        << u"[IIF(<Fr_R1.\"ADET\"> > 0, 'ADET: ' + IntToStr(<Fr_R1.\"ADET\">), 'yok') and not Eksik]"_s
        << Fields{{u"Fr_R1"_s, u"ADET"_s}} << QStringList{u"Eksik"_s} << QStringList{};
    // The band given as the aggregate's second argument is listed among the names, after the
    // variable.
    QTest::newRow("aggregate names its band")
        << u"[SUM(<Fr_Senet_Tutar.\"TUTAR\">*(1-<Oran>),MasterData1)]"_s
        << Fields{{u"Fr_Senet_Tutar"_s, u"TUTAR"_s}} << QStringList{u"Oran"_s, u"MasterData1"_s} << QStringList{};
    // The second < is read as a comparison, not as the start of another angle reference.
    QTest::newRow("comparison is no variable") << u"[<A> < 10]"_s << Fields{} << QStringList{u"A"_s}
                                               << QStringList{};
    // Only the object before the dot is a name; the member Text is not.
    QTest::newRow("member after a dot") << u"[Memo1.Text] [ihtarname_bakiye]"_s << Fields{}
                                        << QStringList{u"Memo1"_s, u"ihtarname_bakiye"_s} << QStringList{};
    // Decimal, exponent and $ hexadecimal numbers produce no names.
    QTest::newRow("numbers") << u"[1.5 * 2e3 + $FF]"_s << Fields{} << QStringList{} << QStringList{};
    QTest::newRow("repeats listed once") << u"[Senet_Yazi][Senet_Yazi]"_s << Fields{}
                                         << QStringList{u"Senet_Yazi"_s} << QStringList{};
}

void TestExpressionScanner::uses()
{
    QFETCH(QString, text);
    QFETCH(Fields, fields);
    QFETCH(QStringList, names);
    QFETCH(QStringList, system);
    const ExpressionUses uses = ExpressionScanner::scanText(text);
    QCOMPARE(uses.fields, fields);
    QCOMPARE(uses.names, names);
    QCOMPARE(uses.systemVariables, system);
}

QTEST_GUILESS_MAIN(TestExpressionScanner)
#include "tst_ExpressionScanner.moc"
