#include "ReportBindingFixture.h"

#include "fb/Dataset.h"
#include "printing/ReportCommands.h"
#include "report/preview/PreviewToolBar.h"
#include "report/preview/ReportPreviewDialog.h"

#include <QAction>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A company of one debtor with `notes` notes, one a day from 2024-01-01,
// numbered in due-date order; the portfolio list prints each note's number.
class LongListFixture : public ReportBindingFixture
{
public:
    explicit LongListFixture(int notes)
        : ReportBindingFixture(false)
    {
        company.execCommitted(u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (1, 'ALİ YILMAZ')"_s);
        company.execCommitted(u"EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
                              "WHILE (I < %1) DO BEGIN "
                              "INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, ODENDI) "
                              "VALUES (NEXT VALUE FOR GEN_SENET_TUTAR_ID, 1, LPAD(:I, 6, '0'), "
                              "DATEADD(:I DAY TO DATE '2024-01-01'), 10, 0); "
                              "I = I + 1; END END"_s.arg(notes));
        writeTemplate(u"../portfoy_listesi.fr3"_s,
                      band(u"TfrxMasterData"_s, u"Rows"_s, {u"[Fr_Rapor.\"TAKIP_NO\"]"_s}, u"Fr_Rapor"_s, 40)
                          + band(u"TfrxPageFooter"_s, u"Footer"_s, {u"Sayfa [Page#] / [TotalPages#]"_s}, {}, 1000));
    }
};

// Opens the program's preview on the list and closes it as soon as the first
// page is painted, noting what the list query held then.
class ClosingPresenter : public ReportPresenter
{
public:
    explicit ClosingPresenter(fb::Dataset &query) : m_query(query) {}

    void present(ReportTemplate &reportTemplate, ReportEvaluationContext &context, const QString &templateFile) override
    {
        ReportPreviewDialog dialog(reportTemplate, context, templateFile);
        QObject::connect(&dialog, &ReportPreviewDialog::firstPageShown, &dialog, [&] {
            preparingAtFirstPage = dialog.isPreparing();
            rowsFetchedAtFirstPage = m_query.storedRowCount();
            QMetaObject::invokeMethod(dialog.toolBar()->close, &QAction::trigger, Qt::QueuedConnection);
        });
        QObject::connect(&dialog, &ReportPreviewDialog::preparationFinished, &dialog, [&] { finished = true; });
        dialog.exec();
        preparingAfterClose = dialog.isPreparing();
        pagesKept = dialog.preparedReport().pages.size();
    }

    bool preparingAtFirstPage = false;
    bool preparingAfterClose = true;
    bool finished = false;
    int rowsFetchedAtFirstPage = -1;
    qsizetype pagesKept = -1;

private:
    fb::Dataset &m_query;
};

QStringList noteNumbers(int count)
{
    QStringList numbers;
    for (int i = 0; i < count; ++i)
        numbers.append(u"%1"_s.arg(i, 6, 10, QChar(u'0')));
    return numbers;
}

} // namespace

// A list report reads its statement's rows as it prints them: the preview's
// first page waits for the first rows only, the whole report still holds
// every row, and a preview closed early stops reading and closes the query.
class TestListReportPreview : public QObject
{
    Q_OBJECT
private slots:
    void wholeReportHoldsRowsPastTheFirstFetched();
    void closingAtTheFirstPageStopsAndClosesTheQuery();
};

void TestListReportPreview::wholeReportHoldsRowsPastTheFirstFetched()
{
    LongListFixture fixture(1500);

    QVERIFY(ReportCommands(fixture.reports).run(u"Portföy Listesi"_s));

    const QStringList texts = fixture.presenter.texts();
    QStringList numbers;
    QStringList footers;
    for (const QString &text : texts)
        (text.startsWith(u"Sayfa"_s) ? footers : numbers).append(text);
    QCOMPARE(numbers, noteNumbers(1500));
    QCOMPARE(footers.first(), u"Sayfa 1 / %1"_s.arg(footers.size()));
    QCOMPARE(footers.last(), u"Sayfa %1 / %1"_s.arg(footers.size()));
    QVERIFY(!fixture.data().Tbl_Rapor1.isOpen());
}

void TestListReportPreview::closingAtTheFirstPageStopsAndClosesTheQuery()
{
    const int notes = 60000;
    LongListFixture fixture(notes);
    ClosingPresenter presenter(fixture.data().Tbl_Rapor1);
    fixture.reports.setPresenter(&presenter);

    QVERIFY(ReportCommands(fixture.reports).run(u"Portföy Listesi"_s));

    QVERIFY(presenter.preparingAtFirstPage);
    QVERIFY2(presenter.rowsFetchedAtFirstPage > 0 && presenter.rowsFetchedAtFirstPage < notes / 2,
             qPrintable(u"%1 of %2 rows fetched at the first page"_s.arg(presenter.rowsFetchedAtFirstPage).arg(notes)));
    QVERIFY(!presenter.preparingAfterClose);
    QVERIFY(!presenter.finished);
    QVERIFY(presenter.pagesKept < notes / 40 / 2);
    QVERIFY(!fixture.data().Tbl_Rapor1.isOpen());
}

QTEST_MAIN(TestListReportPreview)
#include "tst_ListReportPreview.moc"
