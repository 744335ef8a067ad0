/*
 * Tests ReportPreviewDialog end to end and offscreen, over in-memory reports from PreviewFixture.
 * showAndPrepare shows a dialog and waits for preparationFinished. Preparation runs while the
 * dialog is shown and emits firstPageShown once the first page can be painted, so tests that must
 * act part-way through connect to that signal before show. The cases cover paging, zoom, search,
 * notices for empty, skipped or cut content, stopping on close, exports, printing, saving the
 * template, preparing again after the designer, and permissions. Message boxes go to a
 * ScopedMessageResponder so refusals and errors can be counted.
 */
#include "PdfWords.h"
#include "PreviewFixture.h"

#include "report/preview/PreviewPageView.h"
#include "report/preview/PreviewToolBar.h"
#include "report/preview/ReportPreviewDialog.h"
#include "report/preview/ReportPreviewPresenter.h"
#include "report/template/Fr3Reader.h"
#include "ui/ScopedMessageResponder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The page of the report that prints `text`, -1 when none does.
qsizetype pageHolding(const PreparedReport &report, const QString &text)
{
    // Scans pages in order and texts in order, returning the first page with an exact text match.
    for (qsizetype page = 0; page < report.pages.size(); ++page) {
        for (const PreparedText &printed : report.pages.at(page).texts) {
            if (printed.text == text)
                return page;
        }
    }
    return -1;
}

bool showAndPrepare(ReportPreviewDialog &dialog)
{
    // The spy is made before show so that a preparation finishing during show is still counted;
    // wait gives up after 20 seconds and returns false.
    QSignalSpy finished(&dialog, &ReportPreviewDialog::preparationFinished);
    dialog.show();
    return finished.wait(20000);
}

} // namespace

// The preview over reports held in memory, offscreen; message boxes are
// answered by a responder.
class TestReportPreviewDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void opensAtFullSizeOnTheFirstPage();
    void navigatesPageByPage();
    void zooms();
    void findsATurkishWordOnItsPage();
    void emptyReportShowsWhy_data();
    void emptyReportShowsWhy();
    void skippedPartsAreListedAndTheRestPrints();
    void textsCutAtTheirBoxesAreListed();
    void commandNoticesStayOverThePages();
    void preparationErrorIsShownAndCloses();
    void closingWhilePreparingStopsIt();
    void pageCountIsWrittenInOnceTheReportIsWhole();
    void closingWhileCountingPagesStopsIt();
    void exportsWriteFiles();
    void exportFaultIsShown();
    void printsToAFileUnshifted();
    void savesTheTemplate();
    void designerChangesArePreparedAgain();
    void refusedCommandsStayDisabledAndRefuse_data();
    void refusedCommandsStayDisabledAndRefuse();
    void presenterReturnsWhenThePreviewCloses();

private:
    // A fresh temporary directory per test function, for template paths and exported files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestReportPreviewDialog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestReportPreviewDialog::opensAtFullSizeOnTheFirstPage()
{
    PreviewFixture fixture(60);
    // The third argument is the template file path; other tests pass an empty string.
    ReportPreviewDialog dialog(fixture.reportTemplate, fixture.context, m_dir->filePath(u"Liste.fr3"_s));
    QSignalSpy firstPage(&dialog, &ReportPreviewDialog::firstPageShown);
    QVERIFY(showAndPrepare(dialog));
    QCOMPARE(dialog.windowTitle(), u"Önizleme"_s);
    QVERIFY(dialog.isModal());
    QCOMPARE(firstPage.size(), 1);
    // The fixture prepares the same report on its own, which gives the page count the dialog must
    // match.
    const qsizetype pages = fixture.prepared().pages.size();
    QCOMPARE(dialog.preparedReport().pages.size(), pages);
    QCOMPARE(dialog.pageView()->zoom(), 1.0);
    QCOMPARE(dialog.toolBar()->zoomBox->currentText(), u"100 %"_s);
    QCOMPARE(dialog.pageView()->currentPage(), 0);
    QCOMPARE(dialog.pageStatus(), u"Sayfa 1 / %1"_s.arg(pages));
    // At 100 % a page is as wide on screen as on paper: 100 mm at 96 dpi.
    QCOMPARE(dialog.pageView()->pageRect(0).width(), qRound(100 / 25.4 * dialog.logicalDpiX()));
    // Printing is enabled once preparation has finished; the design action stays hidden while no
    // design handler is set.
    QVERIFY(dialog.toolBar()->print->isEnabled());
    QVERIFY(!dialog.toolBar()->design->isVisible());
}

void TestReportPreviewDialog::navigatesPageByPage()
{
    PreviewFixture fixture(60);
    ReportPreviewDialog dialog(fixture.reportTemplate, fixture.context, QString());
    QVERIFY(showAndPrepare(dialog));
    PreviewToolBar *bar = dialog.toolBar();
    PreviewPageView *view = dialog.pageView();
    const qsizetype pages = view->pageCount();
    // At seven rows a page, 60 rows need nine pages, so at least eight leaves room for the paging
    // steps below.
    QVERIFY(pages >= 8);

    // Two steps forward from page 0 reach index 2, shown one-based as page 3 in the status and in
    // the spin box.
    bar->nextPage->trigger();
    bar->nextPage->trigger();
    QCOMPARE(view->currentPage(), 2);
    QCOMPARE(dialog.pageStatus(), u"Sayfa 3 / %1"_s.arg(pages));
    QCOMPARE(bar->pageNumber->value(), 3);
    bar->lastPage->trigger();
    QCOMPARE(view->currentPage(), pages - 1);
    // Next is disabled on the last page, and previous is disabled on the first.
    QVERIFY(!bar->nextPage->isEnabled());
    bar->previousPage->trigger();
    QCOMPARE(view->currentPage(), pages - 2);
    bar->firstPage->trigger();
    QCOMPARE(view->currentPage(), 0);
    QVERIFY(!bar->previousPage->isEnabled());

    // Setting the spin box to the one-based number 5 moves to index 4 and scrolls that page to the
    // top of the view.
    bar->pageNumber->setValue(5);
    QCOMPARE(view->currentPage(), 4);
    QCOMPARE(view->pageRect(4).top(), 18); // the page's top at the top of the view, below the gap

    // PageDown and PageUp move one page each: 4 to 5, then 5 to 3.
    QTest::keyClick(view, Qt::Key_PageDown);
    QCOMPARE(view->currentPage(), 5);
    QTest::keyClick(view, Qt::Key_PageUp);
    QTest::keyClick(view, Qt::Key_PageUp);
    QCOMPARE(view->currentPage(), 3);

    // Scrolling by hand makes the page filling the view the current one.
    view->verticalScrollBar()->setValue(view->pageRect(6).top() + view->verticalScrollBar()->value() - 18);
    QCOMPARE(view->currentPage(), 6);
    QCOMPARE(dialog.pageStatus(), u"Sayfa 7 / %1"_s.arg(pages));

    // With a whole page in sight, each notch of the wheel turns one page.
    view->setZoomMode(PreviewPageView::ZoomMode::WholePage);
    const QPoint centre = view->viewport()->rect().center();
    // A delta of -120 is one notch of the wheel downwards.
    QWheelEvent down(centre, view->viewport()->mapToGlobal(centre), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &down);
    QCOMPARE(view->currentPage(), 7);
}

void TestReportPreviewDialog::zooms()
{
    PreviewFixture fixture(30);
    ReportPreviewDialog dialog(fixture.reportTemplate, fixture.context, QString());
    // A fixed size gives the page-width and whole-page modes a known viewport to fit into.
    dialog.resize(900, 700);
    QVERIFY(showAndPrepare(dialog));
    PreviewToolBar *bar = dialog.toolBar();
    PreviewPageView *view = dialog.pageView();
    // Zoom steps by 0.25: 1.0 to 1.25, then two steps out to 0.75, and the box text follows as a
    // percentage.
    bar->zoomIn->trigger();
    QCOMPARE(view->zoom(), 1.25);
    QCOMPARE(bar->zoomBox->currentText(), u"125 %"_s);
    bar->zoomOut->trigger();
    bar->zoomOut->trigger();
    QCOMPARE(view->zoom(), 0.75);

    bar->pageWidth->trigger();
    QCOMPARE(view->zoomMode(), PreviewPageView::ZoomMode::PageWidth);
    // In page-width mode the page is as wide as the viewport less 36 pixels, within a pixel for
    // rounding.
    QVERIFY(qAbs(view->pageRect(0).width() - (view->viewport()->width() - 36)) <= 1);

    bar->wholePage->trigger();
    const QRect page = view->pageRect(view->currentPage());
    QVERIFY(view->viewport()->rect().contains(page));
    // In whole-page mode the page lies wholly inside the viewport and fills it in at least one
    // direction, allowing the same margins plus one pixel.
    QVERIFY(page.height() >= view->viewport()->height() - 37 || page.width() >= view->viewport()->width() - 37);

    // Typing a percentage and activating the box sets that zoom and switches from the fitted modes
    // to Fixed.
    bar->zoomBox->setEditText(u"200"_s);
    emit bar->zoomBox->activated(0);
    QCOMPARE(view->zoom(), 2.0);
    QCOMPARE(view->zoomMode(), PreviewPageView::ZoomMode::Fixed);
}

void TestReportPreviewDialog::findsATurkishWordOnItsPage()
{
    // 120 rows with row 75 special put the special text well past the first page, so the search
    // must move the view.
    PreviewFixture fixture(120, 75);
    ReportPreviewDialog dialog(fixture.reportTemplate, fixture.context, QString());
    QVERIFY(showAndPrepare(dialog));
    const qsizetype expected = pageHolding(dialog.preparedReport(), PreviewFixture::specialText);
    QVERIFY(expected > 3);

    // The lowercase needle matches the capitalised "İĞDIR Şubesi" only under Turkish case folding.
    QVERIFY(dialog.findNext(u"iğdır şubesi"_s));
    QCOMPARE(dialog.pageView()->currentPage(), expected);
    // The status counts the matches and gives the page one-based.
    QCOMPARE(dialog.statusMessage(), u"Bulunan 1 / 1 (sayfa %1)"_s.arg(expected + 1));
    const QRect page = dialog.pageView()->pageRect(expected);
    QVERIFY(page.intersects(dialog.pageView()->viewport()->rect()));

    QVERIFY(!dialog.findNext(u"irmak"_s));
    QCOMPARE(dialog.statusMessage(), u"\"irmak\" bulunamadı."_s);
}

void TestReportPreviewDialog::emptyReportShowsWhy_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("missing template file") << false;
    QTest::newRow("template without pages") << true;
}

void TestReportPreviewDialog::emptyReportShowsWhy()
{
    QFETCH(bool, fileExists);
    const QString file = m_dir->filePath(u"Senet_A4.fr3"_s);
    // Only an empty file is written: the template handed to the dialog is empty either way, and
    // the notice depends on whether the file exists.
    if (fileExists) {
        QFile written(file);
        QVERIFY(written.open(QIODevice::WriteOnly));
    }
    ReportTemplate empty;
    ReportEvaluationContext context;
    ReportPreviewDialog dialog(empty, context, file);
    QVERIFY(showAndPrepare(dialog));
    // The reason is shown over the empty view, with the path in native separators when the file is
    // missing.
    QCOMPARE(dialog.pageView()->notice(), fileExists
                                              ? u"Raporda yazdırılacak sayfa yok."_s
                                              : u"Şablon dosyası bulunamadı: %1"_s.arg(QDir::toNativeSeparators(file)));
    QCOMPARE(dialog.pageStatus(), u"Sayfa yok"_s);
    QVERIFY(!dialog.toolBar()->print->isEnabled());
    QVERIFY(!dialog.toolBar()->exportReport->isEnabled());
    // An empty report leaves the dialog open, unlike a preparation error.
    QVERIFY(dialog.isVisible());
}

void TestReportPreviewDialog::skippedPartsAreListedAndTheRestPrints()
{
    PreviewFixture fixture(10);
    // Parts of the template that are neither run nor drawn are listed in the skipped notice, while
    // the remaining bands still prepare to the same pages.
    fixture.reportTemplate.skippedParts = {
        {u"ScriptText"_s, u"ScriptText"_s, u"Şablonun betiği çalıştırılmıyor."_s},
        {u"Chart1"_s, u"TfrxChartView"_s, u"grafik \"Chart1\" (TfrxChartView) gösterilmiyor ve yazdırılmıyor."_s},
    };
    ReportPreviewDialog dialog(fixture.reportTemplate, fixture.context, QString());
    QVERIFY(showAndPrepare(dialog));
    const QString notice = dialog.skippedNotice();
    QVERIFY(notice.contains(u"Şablonun betiği çalıştırılmıyor."_s));
    QVERIFY(notice.contains(u"grafik \"Chart1\""_s));
    QCOMPARE(dialog.preparedReport().pages.size(), fixture.prepared().pages.size());
    QVERIFY(dialog.pageView()->notice().isEmpty());

    PreviewFixture plain(10);
    ReportPreviewDialog without(plain.reportTemplate, plain.context, QString());
    QVERIFY(showAndPrepare(without));
    QVERIFY(without.skippedNotice().isEmpty());
}

// Ten rows whose text is wider than its memo: the first six are named with
// their page, the rest counted.
void TestReportPreviewDialog::textsCutAtTheirBoxesAreListed()
{
    PreviewFixture fixture(10);
    // Narrowing the memo to 30 units makes every "Kayıt N" text overflow its box.
    fixture.reportTemplate.pages.first().bands.first().objects.first().geometry.setWidth(30);
    ReportPreviewDialog dialog(fixture.reportTemplate, fixture.context, QString());
    QVERIFY(showAndPrepare(dialog));
    const QString notice = dialog.skippedNotice();
    QVERIFY2(notice.contains(u"Sayfa 1, Rows.Text: \"Kayıt 1\" kutusuna sığmıyor."_s), qPrintable(notice));
    // Of ten cut texts, six are named one by one and the other four are counted in a closing line.
    QVERIFY2(notice.contains(u"…  ve 4 metin daha."_s), qPrintable(notice));
    QCOMPARE(dialog.preparedReport().pages.size(), fixture.prepared().pages.size());

    PreviewFixture fitting(10);
    ReportPreviewDialog without(fitting.reportTemplate, fitting.context, QString());
    QVERIFY(showAndPrepare(without));
    QVERIFY(without.skippedNotice().isEmpty());
}

void TestReportPreviewDialog::commandNoticesStayOverThePages()
{
    PreviewFixture fixture(10);
    // Notices added to the evaluation context are shown one per line, apart from the skipped
    // notice.
    fixture.context.addNotice(u"Birinci uyarı."_s);
    fixture.context.addNotice(u"İkinci uyarı."_s);
    ReportPreviewDialog dialog(fixture.reportTemplate, fixture.context, QString());
    QVERIFY(showAndPrepare(dialog));
    QCOMPARE(dialog.programNotice(), u"Birinci uyarı.\nİkinci uyarı."_s);
    QVERIFY(dialog.skippedNotice().isEmpty());
    QCOMPARE(dialog.preparedReport().pages.size(), fixture.prepared().pages.size());

    // Preparing again (after the designer) keeps the warning in view.
    dialog.prepare();
    QCOMPARE(dialog.programNotice(), u"Birinci uyarı.\nİkinci uyarı."_s);

    PreviewFixture plain(10);
    ReportPreviewDialog without(plain.reportTemplate, plain.context, QString());
    QVERIFY(showAndPrepare(without));
    QVERIFY(without.programNotice().isEmpty());
}

void TestReportPreviewDialog::preparationErrorIsShownAndCloses()
{
    ScopedMessageResponder messages;
    PreviewFixture fixture(10);
    // A field of a data source that is not bound makes preparation fail.
    fixture.reportTemplate.pages.first().bands.first().objects.first().text = u"[Bilinmeyen.\"ALAN\"]"_s;
    ReportPreviewDialog dialog(fixture.reportTemplate, fixture.context, QString());
    dialog.show();
    // The error box comes asynchronously, so QTRY waits for it and then for the dialog to close.
    QTRY_COMPARE(messages.requests().size(), 1);
    QVERIFY(messages.requests().first().text.contains(u"Bilinmeyen"_s));
    QCOMPARE(messages.requests().first().icon, QMessageBox::Critical);
    QTRY_VERIFY(!dialog.isVisible());
    // A failed preparation rejects the dialog and leaves nothing running.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isPreparing());
}

void TestReportPreviewDialog::closingWhilePreparingStopsIt()
{
    // Rows enough that preparing them all takes far longer than showing the
    // first page and answering a click.
    const int rows = 100000;
    PreviewFixture probe(70);
    // The probe measures rows per page: 70 rows on 10 pages give 7, so 100000 rows make 14285
    // pages in all.
    const qsizetype whole = rows / (70 / probe.prepared().pages.size());
    PreviewFixture fixture(rows);
    ReportPreviewDialog dialog(fixture.reportTemplate, fixture.context, QString());
    bool printableWhilePreparing = true;
    QString statusWhilePreparing;
    // The handler runs part-way through preparation: it records whether print, export or saving
    // the template were already enabled and what the page status was, then queues a click on
    // close.
    connect(&dialog, &ReportPreviewDialog::firstPageShown, &dialog, [&] {
        printableWhilePreparing = dialog.toolBar()->print->isEnabled() || dialog.toolBar()->exportReport->isEnabled()
            || dialog.toolBar()->saveTemplate->isEnabled();
        statusWhilePreparing = dialog.pageStatus();
        QVERIFY(dialog.isPreparing());
        // Pressed once the painting is over, as a person would.
        QMetaObject::invokeMethod(dialog.toolBar()->close, &QAction::trigger, Qt::QueuedConnection);
    });
    QSignalSpy finished(&dialog, &ReportPreviewDialog::preparationFinished);
    dialog.show();
    // The status is filled in only when firstPageShown fires, so this waits for the first page.
    QTRY_VERIFY(!statusWhilePreparing.isEmpty());
    QTRY_VERIFY(!dialog.isPreparing());
    QVERIFY(!dialog.isVisible());
    QVERIFY(!printableWhilePreparing);
    QVERIFY(statusWhilePreparing.startsWith(u"Sayfa 1 / "_s));
    // Closing must stop preparation early: fewer than half the pages may exist, and
    // preparationFinished must never fire.
    QVERIFY2(dialog.preparedReport().pages.size() < whole / 2,
             qPrintable(u"%1 of %2 pages prepared"_s.arg(dialog.preparedReport().pages.size()).arg(whole)));
    QCOMPARE(finished.size(), 0);
}

namespace {

// A list band like PreviewFixture's, plus a page footer whose memo prints `footer`.
ReportTemplate rowsWithPageFooter(const QString &footer)
{
    ReportBuilder builder;
    builder.band(ReportBandKind::MasterData, u"Rows"_s, 20,
                 {ReportBuilder::memo(u"Text"_s, 0, 300, u"[Rows.\"TEXT\"]"_s)}, u"Rows"_s);
    builder.band(ReportBandKind::PageFooter, u"Footer"_s, 20, {ReportBuilder::memo(u"Page"_s, 0, 300, footer)});
    return builder.build();
}

} // namespace

void TestReportPreviewDialog::pageCountIsWrittenInOnceTheReportIsWhole()
{
    // "Sayfa n / N" does not hold the first page back: it shows while the
    // rest is prepared, and the count comes once the last page is done.
    PreviewFixture fixture(20000);
    // Replacing the template keeps the fixture's 20000 rows in its data source.
    fixture.reportTemplate = rowsWithPageFooter(u"Sayfa [Page#] / [TotalPages#]"_s);
    ReportPreviewDialog dialog(fixture.reportTemplate, fixture.context, QString());
    bool preparingAtFirstPage = false;
    QString footerAtFirstPage;
    connect(&dialog, &ReportPreviewDialog::firstPageShown, &dialog, [&] {
        preparingAtFirstPage = dialog.isPreparing();
        // The footer memo is the last text on a page.
        footerAtFirstPage = dialog.preparedReport().pages.first().texts.last().text;
    });
    QVERIFY(showAndPrepare(dialog));
    QVERIFY(preparingAtFirstPage);
    // While the total is unknown the footer shows an ellipsis in its place; the real count is
    // written into every page once the last page is prepared.
    QCOMPARE(footerAtFirstPage, u"Sayfa 1 / …"_s);
    const PreparedReport &whole = dialog.preparedReport();
    const qsizetype pages = whole.pages.size();
    QVERIFY(pages > 1000);
    QCOMPARE(whole.pages.first().texts.last().text, u"Sayfa 1 / %1"_s.arg(pages));
    QCOMPARE(whole.pages.last().texts.last().text, u"Sayfa %1 / %1"_s.arg(pages));
    QVERIFY(dialog.toolBar()->print->isEnabled());
}

void TestReportPreviewDialog::closingWhileCountingPagesStopsIt()
{
    // A count computed with makes the report prepared twice; the first pass
    // over these rows only counts pages and takes far longer than a click.
    PreviewFixture fixture(100000);
    // Adding zero turns the total into a computed value, which forces the counting pass.
    fixture.reportTemplate = rowsWithPageFooter(u"Sayfa [Page#] / [TotalPages# + 0]"_s);
    ReportPreviewDialog dialog(fixture.reportTemplate, fixture.context, QString());
    QSignalSpy firstPage(&dialog, &ReportPreviewDialog::firstPageShown);
    QSignalSpy finished(&dialog, &ReportPreviewDialog::preparationFinished);
    dialog.show();
    // Close is clicked 300 ms after show, while the counting pass is still running.
    QTimer::singleShot(300, dialog.toolBar()->close, &QAction::trigger);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 60000);
    QTRY_VERIFY(!dialog.isPreparing());
    // When stopped during counting, no page is kept and neither signal fires.
    QCOMPARE(firstPage.size(), 0);
    QCOMPARE(finished.size(), 0);
    QCOMPARE(dialog.preparedReport().pages.size(), 0);
}

void TestReportPreviewDialog::exportsWriteFiles()
{
    PreviewFixture fixture(10);
    ReportPreviewDialog dialog(fixture.reportTemplate, fixture.context, QString());
    QVERIFY(showAndPrepare(dialog));
    const qsizetype pages = dialog.preparedReport().pages.size();

    const QString pdf = m_dir->filePath(u"liste.pdf"_s);
    // When pdftotext is installed, the PDF is read back independently: the page count must match
    // and "Kayıt" must appear on the first page.
    QVERIFY(dialog.exportTo(ReportPreviewDialog::ExportFormat::Pdf, pdf));
    QVERIFY(QFile::exists(pdf));
    if (PdfWords::available()) {
        const QList<PdfWords::Page> read = PdfWords::read(pdf);
        QCOMPARE(read.size(), pages);
        QVERIFY(!PdfWords::boxOf(read.first(), u"Kayıt"_s).isEmpty());
    }

    // PNG export writes one file per page, numbered from 1 after a hyphen, and no file under the
    // name given.
    QVERIFY(dialog.exportTo(ReportPreviewDialog::ExportFormat::Png, m_dir->filePath(u"liste.png"_s)));
    for (qsizetype page = 1; page <= pages; ++page)
        QVERIFY(QFile::exists(m_dir->filePath(u"liste-%1.png"_s.arg(page))));
    QVERIFY(!QFile::exists(m_dir->filePath(u"liste.png"_s)));

    const QString csv = m_dir->filePath(u"liste.csv"_s);
    // CSV rows end in CR LF, and the text is written in a single-byte code page rather than UTF-8.
    QVERIFY(dialog.exportTo(ReportPreviewDialog::ExportFormat::Csv, csv));
    QFile csvFile(csv);
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = csvFile.readAll();
    // "Kayıt" in the Turkish Windows code page, one row per record.
    QVERIFY(bytes.contains("Kay\xfdt 1\r\n"));
    QVERIFY(bytes.contains("Kay\xfdt 10"));
}

void TestReportPreviewDialog::exportFaultIsShown()
{
    ScopedMessageResponder messages;
    PreviewFixture fixture(3);
    ReportPreviewDialog dialog(fixture.reportTemplate, fixture.context, QString());
    QVERIFY(showAndPrepare(dialog));
    // The folders in this path do not exist, so writing fails.
    const QString unwritable = m_dir->filePath(u"yok/klasör/liste.pdf"_s);
    QVERIFY(!dialog.exportTo(ReportPreviewDialog::ExportFormat::Pdf, unwritable));
    QCOMPARE(messages.requests().size(), 1);
    // The error message starts with the path that could not be written.
    QVERIFY(messages.requests().first().text.startsWith(unwritable));
}

// A print to a PDF file is no print on paper: the calibration stays out.
void TestReportPreviewDialog::printsToAFileUnshifted()
{
    // Without pdftotext the words in the PDF cannot be compared, so the test is skipped rather
    // than failed.
    if (!PdfWords::available())
        QSKIP("pdftotext is not installed here");
    PreviewFixture fixture(10);
    ReportPreviewDialog dialog(fixture.reportTemplate, fixture.context, QString());
    QVERIFY(showAndPrepare(dialog));
    const QString exported = m_dir->filePath(u"export.pdf"_s);
    QVERIFY(dialog.exportTo(ReportPreviewDialog::ExportFormat::Pdf, exported));
    // Printing to a PDF file through QPrinter goes through printTo, not through the export path.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString printed = m_dir->filePath(u"printed.pdf"_s);
    printer.setOutputFileName(printed);
    QVERIFY(dialog.printTo(printer));

    const QList<PdfWords::Page> exportedPages = PdfWords::read(exported);
    const QList<PdfWords::Page> printedPages = PdfWords::read(printed);
    QCOMPARE(printedPages.size(), dialog.preparedReport().pages.size());
    const QRectF before = PdfWords::boxOf(exportedPages.first(), u"Kayıt"_s);
    const QRectF after = PdfWords::boxOf(printedPages.first(), u"Kayıt"_s);
    QVERIFY(!after.isEmpty());
    // The first "Kayıt" word sits in the same place, within half a point, in the print and in the
    // export, so no printer offset was applied.
    QVERIFY(qAbs(after.left() - before.left()) < 0.5 && qAbs(after.top() - before.top()) < 0.5);
}

void TestReportPreviewDialog::savesTheTemplate()
{
    PreviewFixture fixture(3);
    ReportPreviewDialog dialog(fixture.reportTemplate, fixture.context, QString());
    QVERIFY(showAndPrepare(dialog));
    const QString file = m_dir->filePath(u"Kopya.fr3"_s);
    // The saved copy is read back with Fr3Reader and must hold the memo's expression text
    // unchanged.
    QVERIFY(dialog.saveTemplateAs(file));
    const ReportTemplate read = Fr3Reader::load(file);
    QCOMPARE(read.pages.size(), 1);
    QCOMPARE(read.pages.first().bands.first().objects.first().text, u"[Rows.\"TEXT\"]"_s);
}

void TestReportPreviewDialog::designerChangesArePreparedAgain()
{
    PreviewFixture fixture(5);
    ReportPreviewDialog dialog(fixture.reportTemplate, fixture.context, QString());
    int designed = 0;
    bool changes = false;
    // The handler counts its calls, edits the template only when `changes` is set, and returns
    // whether anything changed.
    dialog.setDesignHandler([&] {
        ++designed;
        if (changes)
            fixture.reportTemplate.pages.first().bands.first().objects.first().text = u"Değişti [Rows.\"TEXT\"]"_s;
        return changes;
    });
    QVERIFY(showAndPrepare(dialog));
    QAction *design = dialog.toolBar()->design;
    QVERIFY(design->isVisible());

    QSignalSpy prepared(&dialog, &ReportPreviewDialog::preparationFinished);
    // A design run that reports no change does not prepare the report again.
    design->trigger();
    QCOMPARE(designed, 1);
    QCOMPARE(prepared.size(), 0);

    changes = true;
    design->trigger();
    // A run that reports a change prepares the report again at once, so the new memo text shows on
    // the first page.
    QCOMPARE(prepared.size(), 1);
    QCOMPARE(dialog.preparedReport().pages.first().texts.first().text, u"Değişti Kayıt 1"_s);
}

void TestReportPreviewDialog::refusedCommandsStayDisabledAndRefuse_data()
{
    QTest::addColumn<bool>("mayPrint");
    QTest::addColumn<bool>("mayDesign");
    QTest::newRow("neither") << false << false;
    QTest::newRow("print only") << true << false;
    QTest::newRow("design only") << false << true;
    QTest::newRow("both") << true << true;
}

void TestReportPreviewDialog::refusedCommandsStayDisabledAndRefuse()
{
    QFETCH(bool, mayPrint);
    QFETCH(bool, mayDesign);
    ScopedMessageResponder messages;
    PreviewFixture fixture(3);
    ReportPreviewDialog dialog(fixture.reportTemplate, fixture.context, QString());
    int designed = 0;
    dialog.setDesignHandler([&] {
        ++designed;
        return false;
    });
    // Print permission governs print, quick print and export; design permission governs design and
    // saving the template.
    dialog.setPermissions({mayPrint, mayDesign});
    QVERIFY(showAndPrepare(dialog));

    const PreviewToolBar *bar = dialog.toolBar();
    const auto saysWhy = [](const QAction *action) {
        return action->toolTip() == u"Bu işlem için yetkiniz yok"_s;
    };
    // Refused actions are disabled and carry the refusal text as their tooltip; allowed actions
    // carry a different tooltip.
    for (const QAction *action : {bar->print, bar->quickPrint, bar->exportReport}) {
        QCOMPARE(action->isEnabled(), mayPrint);
        QCOMPARE(saysWhy(action), !mayPrint);
    }
    for (const QAction *action : {bar->design, bar->saveTemplate}) {
        QCOMPARE(action->isEnabled(), mayDesign);
        QCOMPARE(saysWhy(action), !mayDesign);
    }
    // Triggering a disabled action does nothing, so the handler runs only when design is allowed.
    bar->design->trigger();
    QCOMPARE(designed, mayDesign ? 1 : 0);

    // Reached without the toolbar, the commands refuse on their own.
    const QString pdf = m_dir->filePath(u"yetki.pdf"_s);
    // Called directly, exportTo and saveTemplateAs check the permissions themselves; when refused
    // they write nothing and show one refusal message each.
    QCOMPARE(dialog.exportTo(ReportPreviewDialog::ExportFormat::Pdf, pdf), mayPrint);
    QCOMPARE(QFile::exists(pdf), mayPrint);
    const QString copy = m_dir->filePath(u"Yetki.fr3"_s);
    QCOMPARE(dialog.saveTemplateAs(copy), mayDesign);
    QCOMPARE(QFile::exists(copy), mayDesign);
    const qsizetype refusals = (mayPrint ? 0 : 1) + (mayDesign ? 0 : 1);
    QCOMPARE(messages.requests().size(), refusals);
    for (const MessageRequest &request : messages.requests())
        QCOMPARE(request.text, u"Bu işlem için yetkiniz yok"_s);
}

void TestReportPreviewDialog::presenterReturnsWhenThePreviewCloses()
{
    PreviewFixture fixture(20);
    QWidget window;
    QString factoryFile;
    QWidget *designerParent = nullptr;
    // The factory is called with the template, the template file and the preview dialog, and
    // returns the design handler; the dialog is recorded as the designer's parent.
    ReportPreviewPresenter presenter(&window, [&](ReportTemplate &, const QString &file, QWidget *preview) {
        factoryFile = file;
        designerParent = preview;
        return ReportPreviewDialog::DesignHandler([] { return false; });
    });
    qsizetype shownPages = 0;
    bool modal = false;
    QTimer closer;
    // Every 20 ms the timer looks for the preview as the active modal widget, waits until
    // preparation has finished with pages, records what the preview shows and rejects it.
    connect(&closer, &QTimer::timeout, &closer, [&] {
        auto *preview = qobject_cast<ReportPreviewDialog *>(QApplication::activeModalWidget());
        if (!preview || preview->isPreparing() || preview->preparedReport().pages.isEmpty())
            return;
        shownPages = preview->preparedReport().pages.size();
        modal = preview->isModal() && preview->parentWidget() == &window;
        preview->reject();
    });
    closer.start(20);
    // present runs the preview modally and returns only after it closes, so the values recorded by
    // the timer are ready here.
    presenter.present(fixture.reportTemplate, fixture.context, u"Rapor/Liste.fr3"_s);
    QCOMPARE(shownPages, fixture.prepared().pages.size());
    QVERIFY(modal);
    QCOMPARE(factoryFile, u"Rapor/Liste.fr3"_s);
    QVERIFY(designerParent != nullptr);
}

QTEST_MAIN(TestReportPreviewDialog)
#include "tst_ReportPreviewDialog.moc"
