/*
 * Tests the note printing commands of the main window. The checks cover five things: every
 * catalogued layout is listed and enabled, a layout prints only the selected note into the
 * preview, a notice appears only for a note whose currency is not lira, a missing template gives
 * an empty preview with no message, and a malformed template gives one message and no preview.
 * Each test builds a PrintingWindowFixture, which points the program folder at a temporary
 * directory, connects a report module to the window and shows it. Templates are written into that
 * folder before a menu item is triggered. printThroughPreview arranges its check before
 * triggering, because the modal preview keeps trigger() from returning until it is closed.
 */
#include "SeededCompany.h"

#include "app/CommandMap.h"
#include "app/TFRMANAFORM.h"
#include "data/TFrm_DataModule_Firma.h"
#include "printing/NotePrintCatalogue.h"
#include "printing/TFrm_DataModule_Rapor.h"
#include "report/engine/PreparedReport.h"
#include "report/preview/ReportPreviewDialog.h"
#include "settings/ProgramFolder.h"
#include "ui/ScopedMessageResponder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One note per row: its tracking number and its amount in words.
const QByteArray noteListTemplate = R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.0">
  <TfrxReportPage Name="Page1" PaperWidth="210" PaperHeight="297" PaperSize="9"
                  LeftMargin="10" RightMargin="10" TopMargin="10" BottomMargin="10">
    <TfrxMasterData Name="MasterData1" Top="20" Width="718" Height="30" DataSetName="Fr_Senet_Tutar">
      <TfrxMemoView Name="Memo1" Left="0" Top="0" Width="700" Height="20"
                    Text="[Fr_Senet_Tutar.&#34;TAKIP_NO&#34;] [Senet_Yazi]"/>
    </TfrxMasterData>
  </TfrxReportPage>
</TfrxReport>
)";

// The main window over a seeded company with its note printing connected,
// and a program folder whose "Rapor/Sablon" the test fills.
class PrintingWindowFixture
{
public:
    PrintingWindowFixture()
    {
        // The subfolders must exist before writeTemplate runs, because QFile::open does not create
        // missing parent directories.
        QDir programFolder(programDir.path());
        programFolder.mkpath(u"Ayarlar"_s);
        programFolder.mkpath(u"Rapor/Sablon"_s);
        // The path is set before the report module and window are built, and the destructor clears
        // it, so it lasts exactly as long as this fixture.
        ProgramFolder::setPath(programDir.path());
        reports = std::make_unique<TFrm_DataModule_Rapor>(*company.module, registry, programDir.path());
        window = std::make_unique<TFRMANAFORM>(*company.module);
        window->connectNotePrinting(*reports);
        window->show();
    }
    // The explicit resets remove the window and then the reports before the folder path is
    // cleared; the remaining members then go in reverse declaration order.
    ~PrintingWindowFixture()
    {
        window.reset();
        reports.reset();
        ProgramFolder::setPath({});
    }

    void writeTemplate(const QString &fileName, const QByteArray &content) const
    {
        QFile file(programDir.filePath(u"Rapor/Sablon/"_s + fileName));
        // On failure QVERIFY returns only from this helper, so the calling test carries on and
        // fails later on its own checks.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Chooses the menu item and hands the preview, once it is whole, to
    // `inspect`; the preview is closed afterwards. False when none opened.
    bool printThroughPreview(const QString &caption, const std::function<void(ReportPreviewDialog &)> &inspect)
    {
        bool previewOpened = false;
        // The zero-delay timer is queued before the action is triggered. It fires inside the
        // preview's modal event loop, where activeModalWidget() is the preview.
        QTimer::singleShot(0, [&] {
            auto *preview = qobject_cast<ReportPreviewDialog *>(QApplication::activeModalWidget());
            if (!preview)
                return;
            previewOpened = true;
            // The preview prepares its report once it is on screen.
            QSignalSpy finished(preview, &ReportPreviewDialog::preparationFinished);
            // wait() spins the event loop for up to 30000 ms (30 s) while the preview prepares its
            // report.
            const bool prepared = finished.wait(30000);
            if (prepared)
                inspect(*preview);
            // The preview is closed whether or not preparation finished, so trigger() can return.
            // The QVERIFY comes after reject() because a failing QVERIFY would leave the lambda
            // and skip the close.
            preview->reject();
            QVERIFY(prepared);
        });
        window->commands()->action(caption)->trigger();
        // Without a preview the check has not run yet; run it while its
        // captures still live.
        QCoreApplication::processEvents();
        // This stays false when the active modal widget was not a ReportPreviewDialog at the time
        // the timer fired.
        return previewOpened;
    }

    QTemporaryDir programDir;
    SeededCompany company;
    TFrm_DataModule_Firma registry{SeededCompany::user, SeededCompany::password};
    std::unique_ptr<TFrm_DataModule_Rapor> reports;
    std::unique_ptr<TFRMANAFORM> window; // destroyed before the company it shows
};

// Page texts are joined in page order with newlines, so a report with no pages yields an empty
// string.
QString allTexts(const PreparedReport &report)
{
    QStringList texts;
    for (const PreparedPage &page : report.pages) {
        for (const PreparedText &text : page.texts)
            texts += text.text;
    }
    return texts.join(u'\n');
}

} // namespace

class TestNotePrintMenu : public QObject
{
    Q_OBJECT
private slots:
    void everyLayoutIsUsableInEveryPlace();
    void layoutPrintsTheSelectionIntoThePreview();
    void currencyMismatchIsShownOverThePages_data();
    void currencyMismatchIsShownOverThePages();
    void missingTemplateOpensAnEmptyPreview();
    void brokenTemplateIsReportedWithoutPreview();
};

void TestNotePrintMenu::everyLayoutIsUsableInEveryPlace()
{
    PrintingWindowFixture fixture;
    const QStringList menu = CommandMap::menuEntries(u"Senet Yazdır"_s);
    // Each catalogue caption must appear among the "Senet Yazdır" menu entries and must also have
    // an enabled action on the window.
    for (const QString &caption : NotePrintCatalogue::captions()) {
        QVERIFY2(menu.contains(caption), qPrintable(caption));
        QVERIFY2(fixture.window->commands()->action(caption)->isEnabled(), qPrintable(caption));
    }
    // Its last entry opens the defined reports window on the note templates.
    QVERIFY(fixture.window->commands()->action(u"Senet Çıktı Tasarla"_s)->isEnabled());
    QVERIFY(fixture.window->commands()->action(u"Rapor Çıktı Tasarla"_s)->isEnabled());
    QVERIFY(fixture.window->commands()->action(u"Günlük Rapor"_s)->isEnabled());
}

void TestNotePrintMenu::layoutPrintsTheSelectionIntoThePreview()
{
    PrintingWindowFixture fixture;
    // The file name belongs to the "Senet A4 Üçlü" layout; its template prints one Fr_Senet_Tutar
    // row per line.
    fixture.writeTemplate(u"Senet_A4_3lu.fr3"_s, noteListTemplate);
    QString printed;
    // `printed` is filled only inside the check, so it stays empty when the preview never finished
    // preparing.
    QVERIFY(fixture.printThroughPreview(u"Senet A4 Üçlü"_s, [&](ReportPreviewDialog &preview) {
        printed = allTexts(preview.preparedReport());
    }));
    // The first debtor's one selected note, with its amount in words.
    QVERIFY2(printed.contains(u"A001"_s), qPrintable(printed));
    QVERIFY2(printed.contains(u"YÜZ"_s, Qt::CaseInsensitive), qPrintable(printed));
    QVERIFY(!printed.contains(u"A002"_s));
    QVERIFY(!printed.contains(u"A003"_s));
}

void TestNotePrintMenu::currencyMismatchIsShownOverThePages_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("notice");
    // The currency value is SQL text spliced into the UPDATE: "'USD'" gives PARA_BIRIMI = 'USD',
    // while NULL is inserted unquoted.
    QTest::newRow("dollar note") << u"'USD'"_s
                                 << u"Seçili senetlerden 1 tanesi TL değil (USD): A001. Bu şablon Türk lirası yazar; "
                                    "bu senetler için \"Senet A4 (Döviz)\" şablonunu kullanın."_s;
    // Both the lira case and the NULL case expect an empty notice, which is compared against a
    // default QString.
    QTest::newRow("lira note") << u"'TL'"_s << QString();
    QTest::newRow("note without a currency") << u"NULL"_s << QString();
}

void TestNotePrintMenu::currencyMismatchIsShownOverThePages()
{
    QFETCH(QString, currency);
    QFETCH(QString, notice);
    PrintingWindowFixture fixture;
    fixture.company.execCommitted(u"UPDATE SENET_TUTAR SET PARA_BIRIMI = %1 WHERE TAKIP_NO = 'A001'"_s.arg(currency));
    fixture.writeTemplate(u"Senet_A4.fr3"_s, noteListTemplate);
    QString shownNotice;
    QString printed;
    QVERIFY(fixture.printThroughPreview(u"Senet A4"_s, [&](ReportPreviewDialog &preview) {
        shownNotice = preview.programNotice();
        printed = allTexts(preview.preparedReport());
    }));
    QCOMPARE(shownNotice, notice);
    // The mismatching note is still printed; the notice only sits over the pages.
    QVERIFY2(printed.contains(u"A001"_s), qPrintable(printed));
}

void TestNotePrintMenu::missingTemplateOpensAnEmptyPreview()
{
    PrintingWindowFixture fixture;
    ScopedMessageResponder messages;
    int pages = -1;
    // No template was written for "Şablon-6", so its file is missing.
    QVERIFY(fixture.printThroughPreview(u"Şablon-6"_s, [&](ReportPreviewDialog &preview) {
        pages = int(preview.preparedReport().pages.size());
    }));
    // `pages` starts at -1 so that a check which never ran cannot pass as an empty report.
    QCOMPARE(pages, 0);
    QVERIFY(messages.requests().isEmpty());
}

void TestNotePrintMenu::brokenTemplateIsReportedWithoutPreview()
{
    PrintingWindowFixture fixture;
    // The unclosed element makes this template malformed XML.
    fixture.writeTemplate(u"Senet_A4.fr3"_s, "<TfrxReport><unclosed>");
    ScopedMessageResponder messages;
    QVERIFY(!fixture.printThroughPreview(u"Senet A4"_s, [](ReportPreviewDialog &) {}));
    // Exactly one message is expected, and it must name the template file.
    QCOMPARE(messages.requests().size(), 1);
    QVERIFY2(messages.requests().first().text.contains(u"Senet_A4.fr3"_s),
             qPrintable(messages.requests().first().text));
}

QTEST_MAIN(TestNotePrintMenu)
#include "tst_note_print_menu.moc"
