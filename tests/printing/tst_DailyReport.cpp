#include "ReportBindingFixture.h"

#include "printing/DailyReport.h"
#include "report/template/TemplateError.h"

#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Beside the seeded company (whose notes carry no registration date):
//   ALİ YILMAZ (1): N1 registered and due 10 March, N2 registered 10 March
//                   and due 2027, N3 registered in January and due 11 March
//   AYŞE DEMİR (2): N4 registered 12 March, N5 registered 13 March
//   collections: T1 10 March (AYŞE), T2 12 March (ALİ), T3 9 March (ALİ)
// Names, notes and collections print one per line, the range on top.
class DailyReportFixture : public ReportBindingFixture
{
public:
    DailyReportFixture()
    {
        const QStringList statements{
            note(u"N1"_s, 1, u"2025-03-10"_s, u"2025-03-10"_s), note(u"N2"_s, 1, u"2025-03-10"_s, u"2027-01-01"_s),
            note(u"N3"_s, 1, u"2025-01-05"_s, u"2025-03-11"_s), note(u"N4"_s, 2, u"2025-03-12"_s, u"2025-04-01"_s),
            note(u"N5"_s, 2, u"2025-03-13"_s, u"2025-04-01"_s),  collection(u"T1"_s, 2, u"2025-03-10"_s),
            collection(u"T2"_s, 1, u"2025-03-12"_s),             collection(u"T3"_s, 1, u"2025-03-09"_s)};
        for (const QString &statement : statements)
            company.execCommitted(statement);
        writeReportTemplate(
            band(u"TfrxReportTitle"_s, u"Title"_s,
                 {u"[FormatDateTime('dd.mm.yyyy', <Baslangic_Tarihi>)]-[FormatDateTime('dd.mm.yyyy', <bitis_tarihi>)]"_s})
            + band(u"TfrxMasterData"_s, u"Notes"_s,
                   {u"[Fr_Rapor_Ust.\"BORCLU\"] [Fr_Rapor_Ust.\"TAKIP_NO\"]"_s}, u"Fr_Rapor_Ust"_s, 30)
            + band(u"TfrxMasterData"_s, u"Collections"_s,
                   {u"[Fr_Rapor_Alt.\"BORCLU\"] [Fr_Rapor_Alt.\"TAHSILAT_NO\"]"_s}, u"Fr_Rapor_Alt"_s, 60));
    }

    void writeReportTemplate(const QString &bands)
    {
        writeTemplate(u"../"_s + DailyReport::templateFileName, bands);
    }

private:
    static QString note(const QString &number, int debtor, const QString &registered, const QString &due)
    {
        return u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, KAYIT_TARIHI, VADE_TARIHI, TUTAR, ODENDI) "
               "VALUES (NEXT VALUE FOR GEN_SENET_TUTAR_ID, %1, '%2', '%3', '%4', 10, 0)"_s
            .arg(debtor)
            .arg(number, registered, due);
    }

    static QString collection(const QString &number, int debtor, const QString &date)
    {
        return u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TAHSILAT_NO, TARIH, TUTAR) "
               "VALUES (NEXT VALUE FOR GEN_SENET_TAHSILAT_ID, %1, '%2', '%3', 5)"_s
            .arg(debtor)
            .arg(number, date);
    }
};

} // namespace

// The daily report over a real company database: which notes and
// collections a range takes, in which order, and what it leaves open.
class TestDailyReport : public QObject
{
    Q_OBJECT
private slots:
    void rangeTakesRegisteredNotesAndDatedCollections_data();
    void rangeTakesRegisteredNotesAndDatedCollections();
    void queriesCloseOnceShownOrFailed();
    void invalidDateReadsNothing_data();
    void invalidDateReadsNothing();
};

void TestDailyReport::rangeTakesRegisteredNotesAndDatedCollections_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QStringList>("printed");

    // Registered inside and due long after it counts; due inside but
    // registered before does not (N3).
    QTest::newRow("one day") << QDate(2025, 3, 10) << QDate(2025, 3, 10)
                             << QStringList{u"10.03.2025-10.03.2025"_s, u"ALİ YILMAZ N1"_s, u"ALİ YILMAZ N2"_s,
                                            u"AYŞE DEMİR T1"_s};
    // Both bounds included; debtor by name, then due date or collection date.
    QTest::newRow("three days") << QDate(2025, 3, 10) << QDate(2025, 3, 12)
                                << QStringList{u"10.03.2025-12.03.2025"_s, u"ALİ YILMAZ N1"_s, u"ALİ YILMAZ N2"_s,
                                               u"AYŞE DEMİR N4"_s, u"ALİ YILMAZ T2"_s, u"AYŞE DEMİR T1"_s};
    QTest::newRow("start after end") << QDate(2025, 3, 12) << QDate(2025, 3, 10)
                                     << QStringList{u"12.03.2025-10.03.2025"_s};
    QTest::newRow("day without moves") << QDate(2025, 3, 11) << QDate(2025, 3, 11)
                                       << QStringList{u"11.03.2025-11.03.2025"_s};
}

void TestDailyReport::rangeTakesRegisteredNotesAndDatedCollections()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(QStringList, printed);
    DailyReportFixture fixture;
    DailyReport(fixture.reports).print(start, end);
    QCOMPARE(fixture.presenter.texts(), printed);
    QCOMPARE(fixture.presenter.templateFiles.size(), 1);
    QVERIFY(fixture.presenter.templateFiles.first().endsWith(u"Rapor/Gunluk_Rapor.fr3"_s));
    // The module's own presenter is back for the next command.
    QCOMPARE(fixture.reports.presenter(), &fixture.presenter);
}

void TestDailyReport::queriesCloseOnceShownOrFailed()
{
    DailyReportFixture fixture;
    DailyReport(fixture.reports).print(QDate(2025, 3, 10), QDate(2025, 3, 10));
    QVERIFY(!fixture.data().Tbl_Rapor1.isOpen());
    QVERIFY(!fixture.data().Tbl_Rapor2.isOpen());
    // The bindings stay for later templates.
    QCOMPARE(fixture.reports.binding(u"Fr_Rapor_Ust"_s), &fixture.data().Ds_Rapor1);
    QCOMPARE(fixture.reports.binding(u"Fr_Rapor_Alt"_s), &fixture.data().Ds_Rapor2);

    fixture.writeReportTemplate(u"<unclosed"_s);
    QVERIFY_THROWS_EXCEPTION(TemplateError,
                             DailyReport(fixture.reports).print(QDate(2025, 3, 10), QDate(2025, 3, 10)));
    QVERIFY(!fixture.data().Tbl_Rapor1.isOpen());
    QVERIFY(!fixture.data().Tbl_Rapor2.isOpen());
    QCOMPARE(fixture.reports.presenter(), &fixture.presenter);
}

void TestDailyReport::invalidDateReadsNothing_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::newRow("no start") << QDate() << QDate(2025, 3, 10);
    QTest::newRow("no end") << QDate(2025, 3, 10) << QDate();
}

void TestDailyReport::invalidDateReadsNothing()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    DailyReportFixture fixture;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, DailyReport(fixture.reports).print(start, end));
    QVERIFY(fixture.presenter.reports.isEmpty());
    QVERIFY(!fixture.data().Tbl_Rapor1.isOpen());
    QVERIFY(fixture.reports.binding(u"Fr_Rapor_Ust"_s) == nullptr);
}

QTEST_MAIN(TestDailyReport)
#include "tst_DailyReport.moc"
