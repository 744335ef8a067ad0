/*
 * Compiles each aggregate expression once and feeds it the rows of an in-memory source through
 * aggregateOver. The running totals belong to the aggregates held by the compiled expression, not
 * to the evaluation context, so they survive between walks until reset is called. Results are
 * compared through ExpressionFixture::describe. Its expected text pairs a type tag with the value,
 * so each row checks both the number and whether it stayed an integer, became a float, date or
 * text, or came out null.
 */
#include "ExpressionFixture.h"

#include "report/expression/MemoText.h"
#include "report/expression/ReportExpression.h"
#include "report/expression/ReportExpressionError.h"

#include <QTest>

// Sums of the rows a band prints, fed the way the engine feeds them: one
// accumulate per printed row, a read where the footer prints, a reset when
// the band starts over.
class TestReportAggregate : public QObject
{
    Q_OBJECT
private slots:
    void overAllRows_data();
    void overAllRows();
    void bandAndFlags_data();
    void bandAndFlags();
    void resetStartsOver();
    void aggregatesOfAMemoInWrittenOrder();
    void emptyBand_data();
    void emptyBand();
    void faultyRowIsReported();
};

namespace {

// Four rows chosen to trip naive aggregates. TUTAR mixes a double, a null, another double and a
// number written as text with a decimal comma. ADET holds the integers 2, 1, 4 and 3. TARIH holds
// dates out of order, so MIN and MAX cannot just take the first or last row.
ReportMemoryDataSource collections()
{
    return ReportMemoryDataSource(u"Fr_Senet_Tahsilat"_s, {u"TUTAR"_s, u"TARIH"_s, u"ACIKLAMA"_s, u"ADET"_s},
                                  {{100.25, QDate(2024, 1, 10), u"Peşin"_s, 2},
                                   {QVariant(), QDate(2024, 3, 1), u"İade"_s, 1},
                                   {50.5, QDate(2023, 12, 31), u"Çek"_s, 4},
                                   {u"20,25"_s, QDate(2024, 2, 2), u"Ödeme"_s, 3}});
}

// Only accumulates and never resets. Calling it twice on one compiled expression adds the same
// rows twice, even though each call builds a fresh context.
QVariant aggregateOver(ReportMemoryDataSource &source, const ReportExpression &expression)
{
    ReportEvaluationContext context;
    context.bind(&source);
    for (source.first(); !source.eof(); source.next()) {
        for (ReportAggregate *aggregate : expression.aggregates())
            aggregate->accumulate(context);
    }
    return expression.evaluate(context);
}

} // namespace

void TestReportAggregate::overAllRows_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");

    // 100.25 + 50.5 + 20.25 (read from the text '20,25') = 171. The null row adds nothing, and the
    // float inputs make the total a float.
    QTest::newRow("SUM skips nulls, reads number texts") << u"SUM(<Fr_Senet_Tahsilat.\"TUTAR\">)"_s
                                                         << u"float:171"_s;
    QTest::newRow("SUM of integers stays integer") << u"SUM(<Fr_Senet_Tahsilat.\"ADET\">)"_s << u"int:10"_s;
    // The inner expression is evaluated per row before summing: 5 + 3 + 9 + 7 = 24.
    QTest::newRow("SUM of an expression") << u"Sum(<Fr_Senet_Tahsilat.\"ADET\"> * 2 + 1)"_s << u"int:24"_s;
    // COUNT counts rows, not values, so the row whose TUTAR is null is counted too.
    QTest::newRow("COUNT counts rows") << u"COUNT(MasterData1)"_s << u"int:4"_s;
    QTest::newRow("COUNT without band") << u"COUNT()"_s << u"int:4"_s;
    // The null row is left out of the divisor as well: 171 / 3 = 57, not 171 / 4.
    QTest::newRow("AVG over values present") << u"AVG(<Fr_Senet_Tahsilat.\"TUTAR\">)"_s << u"float:57"_s;
    QTest::newRow("MIN number") << u"MIN(<Fr_Senet_Tahsilat.\"ADET\">)"_s << u"int:1"_s;
    QTest::newRow("MAX number") << u"MAX(<Fr_Senet_Tahsilat.\"ADET\">)"_s << u"int:4"_s;
    QTest::newRow("MIN date") << u"MIN(<Fr_Senet_Tahsilat.\"TARIH\">)"_s << u"date:31.12.2023"_s;
    QTest::newRow("MAX date") << u"MAX(<Fr_Senet_Tahsilat.\"TARIH\">)"_s << u"date:01.03.2024"_s;
    // Texts compare by character code, so the capital dotted İ ranks above Ç, Ö and P, and 'İade'
    // is the maximum.
    QTest::newRow("MAX text") << u"MAX(<Fr_Senet_Tahsilat.\"ACIKLAMA\">)"_s << u"text:İade"_s;
    // 10 / 4 = 2.5. Division gives a float even between two integer aggregates.
    QTest::newRow("aggregates in arithmetic")
        << u"SUM(<Fr_Senet_Tahsilat.\"ADET\">) / COUNT(MasterData1)"_s << u"float:2,5"_s;
    // 171 * 10 = 1710, printed with a dot for thousands and a comma for decimals.
    QTest::newRow("aggregate formatted") << u"FormatFloat(',0.00', SUM(<Fr_Senet_Tahsilat.\"TUTAR\">) * 10)"_s
                                         << u"text:1.710,00"_s;
}

void TestReportAggregate::overAllRows()
{
    QFETCH(QString, expression);
    QFETCH(QString, expected);
    ReportMemoryDataSource source = collections();
    const ReportExpression compiled = ReportExpression::compile(expression);
    QCOMPARE(ExpressionFixture::describe(aggregateOver(source, compiled)), expected);
}

void TestReportAggregate::bandAndFlags_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<ReportAggregate::Kind>("kind");
    QTest::addColumn<QString>("band");
    QTest::addColumn<bool>("hiddenRows");
    QTest::addColumn<bool>("runningTotal");

    using Kind = ReportAggregate::Kind;
    // The second argument is read as a band name. A numeric third argument sets the flags as these
    // rows show: 1 counts hidden rows, 2 makes a running total, 3 does both. Kind names ignore
    // case.
    QTest::newRow("no band") << u"SUM(<a>)"_s << Kind::Sum << QString() << false << false;
    QTest::newRow("band") << u"sum(<a>, MasterData1)"_s << Kind::Sum << u"MasterData1"_s << false << false;
    QTest::newRow("hidden rows") << u"SUM(<a>, Veri, 1)"_s << Kind::Sum << u"Veri"_s << true << false;
    QTest::newRow("running total") << u"AVG(<a>,Veri,2)"_s << Kind::Average << u"Veri"_s << false << true;
    // COUNT takes no value expression, so its band comes first and the flags second.
    QTest::newRow("count with band and flags") << u"COUNT(Veri, 3)"_s << Kind::Count << u"Veri"_s << true << true;
    QTest::newRow("min") << u"MIN(1)"_s << Kind::Minimum << QString() << false << false;
    QTest::newRow("max") << u"MAX(1)"_s << Kind::Maximum << QString() << false << false;
}

void TestReportAggregate::bandAndFlags()
{
    QFETCH(QString, expression);
    QFETCH(ReportAggregate::Kind, kind);
    QFETCH(QString, band);
    QFETCH(bool, hiddenRows);
    QFETCH(bool, runningTotal);
    const ReportExpression compiled = ReportExpression::compile(expression);
    // Each row's expression holds exactly one aggregate, so constFirst is the one to check.
    QCOMPARE(compiled.aggregates().size(), 1);
    const ReportAggregate *aggregate = compiled.aggregates().constFirst();
    QCOMPARE(aggregate->kind(), kind);
    QCOMPARE(aggregate->bandName(), band);
    QCOMPARE(aggregate->countsHiddenRows(), hiddenRows);
    QCOMPARE(aggregate->isRunningTotal(), runningTotal);
}

void TestReportAggregate::resetStartsOver()
{
    ReportMemoryDataSource source = collections();
    const ReportExpression compiled = ReportExpression::compile(u"SUM(<Fr_Senet_Tahsilat.\"ADET\">)"_s);
    QCOMPARE(aggregateOver(source, compiled).toInt(), 10);
    // The second walk continues from 10 and adds the same four rows again.
    QCOMPARE(aggregateOver(source, compiled).toInt(), 20); // without reset the total runs on
    compiled.aggregates().constFirst()->reset();
    // After reset the aggregate reads 0 even against an empty context, because the value comes
    // from the aggregate's own state.
    QCOMPARE(compiled.evaluate(ReportEvaluationContext()).toInt(), 0);
    QCOMPARE(aggregateOver(source, compiled).toInt(), 10);
}

void TestReportAggregate::aggregatesOfAMemoInWrittenOrder()
{
    ReportMemoryDataSource source = collections();
    const MemoText memo =
        MemoText::compile(u"[COUNT(Veri)] tahsilat, toplam [SUM(<Fr_Senet_Tahsilat.\"TUTAR\">, Veri)] TL"_s);
    // Aggregates come back in the order they are written in the memo text, COUNT before SUM, and
    // the kind checks below rely on that order.
    const QList<ReportAggregate *> aggregates = memo.aggregates();
    QCOMPARE(aggregates.size(), 2);
    QCOMPARE(aggregates.at(0)->kind(), ReportAggregate::Kind::Count);
    QCOMPARE(aggregates.at(1)->kind(), ReportAggregate::Kind::Sum);

    ReportEvaluationContext context;
    context.bind(&source);
    for (source.first(); !source.eof(); source.next()) {
        for (ReportAggregate *aggregate : aggregates)
            aggregate->accumulate(context);
    }
    // The display format applies to each bracketed value (4 prints as 4,00 and 171 as 171,00). The
    // words between the brackets print unchanged.
    QCOMPARE(memo.evaluate(context, {ReportDisplayFormat::Kind::Numeric, u"%2.2n"_s}),
             u"4,00 tahsilat, toplam 171,00 TL"_s);
}

void TestReportAggregate::emptyBand_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");
    // With no rows accumulated, SUM and COUNT give integer 0, AVG gives float 0 instead of
    // dividing by zero, and MIN and MAX have nothing to pick, so they give null.
    QTest::newRow("SUM") << u"SUM(<Fr_Senet_Tahsilat.\"TUTAR\">)"_s << u"int:0"_s;
    QTest::newRow("COUNT") << u"COUNT(Veri)"_s << u"int:0"_s;
    QTest::newRow("AVG") << u"AVG(<Fr_Senet_Tahsilat.\"TUTAR\">)"_s << u"float:0"_s;
    QTest::newRow("MIN") << u"MIN(<Fr_Senet_Tahsilat.\"TUTAR\">)"_s << u"null"_s;
    QTest::newRow("MAX") << u"MAX(<Fr_Senet_Tahsilat.\"TUTAR\">)"_s << u"null"_s;
}

void TestReportAggregate::emptyBand()
{
    QFETCH(QString, expression);
    QFETCH(QString, expected);
    // No rows, so accumulate is never called and the field references are never read.
    ReportMemoryDataSource empty(u"Fr_Senet_Tahsilat"_s, {u"TUTAR"_s});
    const ReportExpression compiled = ReportExpression::compile(expression);
    QCOMPARE(ExpressionFixture::describe(aggregateOver(empty, compiled)), expected);
}

void TestReportAggregate::faultyRowIsReported()
{
    ReportMemoryDataSource source = collections();
    // ACIKLAMA holds words. The first row's 'Peşin' cannot be read as a number, so accumulate
    // throws and the message quotes that value.
    const ReportExpression compiled = ReportExpression::compile(u"SUM(<Fr_Senet_Tahsilat.\"ACIKLAMA\">)"_s);
    try {
        aggregateOver(source, compiled);
        // Reached only if no row raised an error.
        QFAIL("no error");
    } catch (const ReportExpressionError &error) {
        QCOMPARE(error.message(), u"Sayı değil: 'Peşin'"_s);
    }
}

QTEST_GUILESS_MAIN(TestReportAggregate)
#include "tst_ReportAggregate.moc"
