/*
 * Drives the daily report filter window and the defined-reports window over a seeded company
 * database and prints through the real preview dialog. ReportWindowFixture builds a temporary
 * program folder and rewrites two notes and adds a collection so that date ranges have known
 * content. It also routes the report module's previews through a presenter. Each test types into a
 * window with QTest and clicks a command. It then inspects the prepared report in the preview, or
 * checks that a warning was raised and that nothing was bound or opened. SessionRights is
 * process-wide, so cleanup restores all rights after every test.
 */
#include "SeededCompany.h"

#include "data/SessionRights.h"
#include "data/TFrm_DataModule_Firma.h"
#include "printing/DailyReport.h"
#include "printing/TFrm_DataModule_Rapor.h"
#include "report/engine/PreparedReport.h"
#include "report/preview/ReportPreviewDialog.h"
#include "report/preview/ReportPreviewPresenter.h"
#include "reports/TFRMTANIMLIRAPOR.h"
#include "reports/TFrm_Rapor_Filtre.h"
#include "settings/ProgramFolder.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/verticalgrid/VerticalGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QByteArray templateOf(const QString &bands)
{
    // Wraps band XML in a minimal report document with a single A4 page, the form in which the
    // tests write .fr3 templates.
    return (u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TfrxReport Version=\"6.0\"><TfrxReportPage "
            "Name=\"Page1\" PaperWidth=\"210\" PaperHeight=\"297\" PaperSize=\"9\">"_s
            + bands + u"</TfrxReportPage></TfrxReport>\r\n"_s)
        .toUtf8();
}

QString dataBand(const QString &dataset, const QString &text)
{
    // Band and memo names are built from the dataset name, so two bands in one template do not
    // clash. The memo text is HTML-escaped because it sits inside an XML attribute, which matters
    // for the quotes in field references.
    return u"<TfrxMasterData Name=\"B%1\" Top=\"20\" Height=\"20\" DataSetName=\"%1\"><TfrxMemoView Name=\"M%1\" "
           "Left=\"0\" Top=\"0\" Width=\"500\" Height=\"18\" Text=\"%2\"/></TfrxMasterData>"_s
        .arg(dataset, text.toHtmlEscaped());
}

QStringList allTexts(const PreparedReport &report)
{
    // Collects every text of every page in page order, so tests can compare the printed output as
    // one flat list.
    QStringList texts;
    for (const PreparedPage &page : report.pages) {
        for (const PreparedText &text : page.texts)
            texts += text.text;
    }
    return texts;
}

// The seeded company (see SeededCompany.h) with the report module over a
// program folder of its own, printing into the real preview. Note N1 was
// registered on 10 March 2025, N2 on 11 March; collection T9 is dated
// 10 March.
class ReportWindowFixture
{
public:
    ReportWindowFixture()
    {
        // Creates the template folder the windows open on. ProgramFolder is process-wide, which is
        // why the destructor resets it.
        QDir(programDir.path()).mkpath(u"Rapor/Sablon"_s);
        ProgramFolder::setPath(programDir.path());
        // Renames two seeded notes and gives them registration days one apart, so a one-day range
        // can include one note and exclude the other.
        company.execCommitted(u"UPDATE SENET_TUTAR SET TAKIP_NO = 'N1', KAYIT_TARIHI = '2025-03-10' "
                              "WHERE TAKIP_NO = 'A003'"_s);
        company.execCommitted(u"UPDATE SENET_TUTAR SET TAKIP_NO = 'N2', KAYIT_TARIHI = '2025-03-11' "
                              "WHERE TAKIP_NO = 'A002'"_s);
        // A collection for debtor 2, dated the same day as N1, which feeds the lower band of the
        // daily report.
        company.execCommitted(u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TAHSILAT_NO, TARIH, TUTAR) VALUES "
                              "(NEXT VALUE FOR GEN_SENET_TAHSILAT_ID, 2, 'T9', '2025-03-10', 5)"_s);
        // Sends report previews through this presenter, so printing opens a ReportPreviewDialog.
        reports.setPresenter(&preview);
    }
    ~ReportWindowFixture() { ProgramFolder::setPath({}); }

    void write(const QString &relativePath, const QByteArray &content) const
    {
        // relativePath is resolved under the temporary program folder. A failed open fails the
        // calling test through QVERIFY.
        QFile file(QDir(programDir.path()).filePath(relativePath));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Clicks `button`, hands the preview, once whole, to `inspect` and closes
    // it. False when no preview opened.
    bool clickThroughPreview(QPushButton *button, const std::function<void(ReportPreviewDialog &)> &inspect)
    {
        bool opened = false;
        // The timer is queued before the click. The click starts the preview's modal loop, which
        // runs this timer while the dialog is the active modal widget. If no dialog opens, the
        // timer fires only in the processEvents call below and finds nothing.
        QTimer::singleShot(0, [&] {
            auto *shown = qobject_cast<ReportPreviewDialog *>(QApplication::activeModalWidget());
            if (!shown)
                return;
            opened = true;
            // Preparation continues after the dialog shows, so the lambda waits up to 30 seconds
            // for preparationFinished instead of reading a half-built report.
            QSignalSpy finished(shown, &ReportPreviewDialog::preparationFinished);
            const bool prepared = finished.wait(30000);
            if (prepared)
                inspect(*shown);
            // Rejecting ends the modal loop so mouseClick can return. It runs even when the wait
            // timed out, so the test cannot hang.
            shown->reject();
            QVERIFY(prepared);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        // Delivers the zero-delay timer in the case where no modal loop ran.
        QCoreApplication::processEvents();
        return opened;
    }

    QTemporaryDir programDir;
    SeededCompany company;
    TFrm_DataModule_Firma registry{SeededCompany::user, SeededCompany::password};
    // Declaration order matters here. reports takes company.module and programDir, so both are
    // constructed before it and destroyed after it.
    TFrm_DataModule_Rapor reports{*company.module, registry, programDir.path()};
    ReportPreviewPresenter preview{nullptr};
};

// Types `text` over what the focused date editor holds and presses `key`.
void typeDate(const QString &text, Qt::Key key)
{
    QWidget *editor = QApplication::focusWidget();
    QVERIFY(editor);
    // Ctrl+A selects all of the editor's content, so the typed text or the Delete key replaces it
    // rather than adding to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    else
        QTest::keyClicks(editor, text);
    // The final key leaves the row; the tests then check which row or widget holds focus.
    QTest::keyClick(editor, key);
}

} // namespace

class TestReportWindows : public QObject
{
    Q_OBJECT
private slots:
    void dailyReportPrintsTheTypedRange_data();
    void dailyReportPrintsTheTypedRange();
    void dailyReportRefusesEmptiedDate_data();
    void dailyReportRefusesEmptiedDate();
    void dailyReportRefusesImpossibleDate();
    void dailyReportCancelPrintsNothing();

    void definedReportsOpenOnTheirFolder_data();
    void definedReportsOpenOnTheirFolder();
    void missingFolderShowsEmptyList();
    void placesAreReadableVolumesInCapitals();
    void printingBindsTheSelectionAndBalanceList();
    void designingBindsAllTheDebtorsNotes();
    void definedReportsCommandsFollowTheRights_data();
    void definedReportsCommandsFollowTheRights();
    void cleanup();
};

void TestReportWindows::cleanup()
{
    // The rights test withholds one right for the whole session, so every test ends by granting
    // all rights again.
    SessionRights::grant(UserRights::all());
}

void TestReportWindows::dailyReportPrintsTheTypedRange_data()
{
    // Return and Down on the last date row must both hand focus to the report button.
    QTest::addColumn<Qt::Key>("leaveKey");
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("Down") << Qt::Key_Down;
}

void TestReportWindows::dailyReportPrintsTheTypedRange()
{
    QFETCH(Qt::Key, leaveKey);
    ReportWindowFixture fixture;
    // Two data bands, one per dataset. The replace applies only to the second band's XML and moves
    // it to Top 60, so it does not overlap the first.
    fixture.write(u"Rapor/"_s + DailyReport::templateFileName,
                  templateOf(dataBand(u"Fr_Rapor_Ust"_s, u"Senet [Fr_Rapor_Ust.\"TAKIP_NO\"]"_s)
                             + dataBand(u"Fr_Rapor_Alt"_s, u"Tahsilat [Fr_Rapor_Alt.\"TAHSILAT_NO\"]"_s)
                                   .replace(u"Top=\"20\""_s, u"Top=\"60\""_s)));
    TFrm_Rapor_Filtre window(fixture.reports);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The window opens on the start row, with the end date preset to today.
    QCOMPARE(window.dates()->currentKey(), TFrm_Rapor_Filtre::startKey);
    QCOMPARE(window.dates()->value(TFrm_Rapor_Filtre::endKey).toDate(), QDate::currentDate());

    typeDate(u"10.03.2025"_s, Qt::Key_Return);
    QCOMPARE(window.dates()->currentKey(), TFrm_Rapor_Filtre::endKey);
    // The same day is typed as both start and end, which gives a one-day range.
    typeDate(u"10.03.2025"_s, leaveKey);
    QCOMPARE(QApplication::focusWidget(), window.raporlaButton());

    QStringList printed;
    QVERIFY(fixture.clickThroughPreview(window.raporlaButton(), [&](ReportPreviewDialog &preview) {
        printed = allTexts(preview.preparedReport());
    }));
    // One day: the note registered that day and the collection dated that
    // day; N2, registered the next day, is not.
    QCOMPARE(printed, (QStringList{u"Senet N1"_s, u"Tahsilat T9"_s}));
    // After the preview closes, the filter window is accepted and hidden, and both report tables
    // are closed again.
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QVERIFY(!fixture.company.module->Tbl_Rapor1.isOpen());
    QVERIFY(!fixture.company.module->Tbl_Rapor2.isOpen());
}

void TestReportWindows::dailyReportRefusesEmptiedDate_data()
{
    QTest::addColumn<bool>("emptyStart");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focusedRow");
    // Each row empties one date and gives the expected warning and the row that should take focus.
    QTest::newRow("start") << true << u"Başlangıç tarihini giriniz."_s << TFrm_Rapor_Filtre::startKey;
    QTest::newRow("end") << false << u"Bitiş tarihini giriniz."_s << TFrm_Rapor_Filtre::endKey;
}

void TestReportWindows::dailyReportRefusesEmptiedDate()
{
    QFETCH(bool, emptyStart);
    QFETCH(QString, message);
    QFETCH(QString, focusedRow);
    ReportWindowFixture fixture;
    TFrm_Rapor_Filtre window(fixture.reports);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // An empty string clears the row with Delete instead of typing a date.
    typeDate(emptyStart ? QString() : u"10.03.2025"_s, Qt::Key_Return);
    typeDate(emptyStart ? u"10.03.2025"_s : QString(), Qt::Key_Return);

    // Captures message boxes instead of showing them, so the warning can be checked without
    // blocking the test.
    ScopedMessageResponder messages;
    // No preview may open while a date is missing, so the lambda is never called.
    QVERIFY(!fixture.clickThroughPreview(window.raporlaButton(), [](ReportPreviewDialog &) {}));
    QCOMPARE(messages.requests().size(), 1);
    QCOMPARE(messages.requests().first().text, message);
    QCOMPARE(messages.requests().first().icon, QMessageBox::Warning);
    QCOMPARE(window.dates()->currentKey(), focusedRow);
    QVERIFY(window.isVisible());
    // Nothing is bound to the upper band's dataset name, which shows that the report was never
    // prepared.
    QVERIFY(fixture.reports.binding(u"Fr_Rapor_Ust"_s) == nullptr);
}

void TestReportWindows::dailyReportRefusesImpossibleDate()
{
    ReportWindowFixture fixture;
    TFrm_Rapor_Filtre window(fixture.reports);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ScopedMessageResponder messages;
    // A day that does not exist in February is refused as soon as Return is pressed, before the
    // report button is reached.
    typeDate(u"31.02.2025"_s, Qt::Key_Return);
    QCOMPARE(messages.requests().size(), 1);
    QVERIFY2(messages.requests().first().text.contains(u"geçerli bir tarih değil"_s),
             qPrintable(messages.requests().first().text));
    // The row keeps what was typed; nothing has been read.
    QCOMPARE(window.dates()->currentKey(), TFrm_Rapor_Filtre::startKey);
    QVERIFY(window.isVisible());
    QVERIFY(fixture.reports.binding(u"Fr_Rapor_Ust"_s) == nullptr);
    QVERIFY(!fixture.company.module->Tbl_Rapor1.isOpen());
}

void TestReportWindows::dailyReportCancelPrintsNothing()
{
    ReportWindowFixture fixture;
    TFrm_Rapor_Filtre window(fixture.reports);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The cancel button rejects the window without opening any preview.
    QVERIFY(!fixture.clickThroughPreview(window.iptalButton(), [](ReportPreviewDialog &) {}));
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QVERIFY(!window.isVisible());
    QVERIFY(fixture.reports.binding(u"Fr_Rapor_Ust"_s) == nullptr);
}

void TestReportWindows::definedReportsOpenOnTheirFolder_data()
{
    QTest::addColumn<TFRMTANIMLIRAPOR::Mode>("mode");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("files");
    // Only .fr3 files of the chosen folder are listed, sorted by name, so Sablon1 comes before
    // Senet_A4 even though it is written after it.
    QTest::newRow("note templates") << TFRMTANIMLIRAPOR::Mode::NoteTemplates << u"Rapor/Sablon"_s
                                    << QStringList{u"Sablon1.fr3"_s, u"Senet_A4.fr3"_s};
    // The sub-folder of note templates is reached through the tree only.
    QTest::newRow("report templates") << TFRMTANIMLIRAPOR::Mode::ReportTemplates << u"Rapor"_s
                                      << QStringList{u"Bakiye_Listesi.fr3"_s, u"Gunluk_Rapor.fr3"_s};
}

void TestReportWindows::definedReportsOpenOnTheirFolder()
{
    QFETCH(TFRMTANIMLIRAPOR::Mode, mode);
    QFETCH(QString, folder);
    QFETCH(QStringList, files);
    ReportWindowFixture fixture;
    // notlar.txt checks that files other than templates are left out of the list.
    for (const QString &file : {u"Rapor/Sablon/Senet_A4.fr3"_s, u"Rapor/Sablon/Sablon1.fr3"_s,
                                u"Rapor/Gunluk_Rapor.fr3"_s, u"Rapor/Bakiye_Listesi.fr3"_s, u"Rapor/notlar.txt"_s})
        fixture.write(file, templateOf({}));
    {
        TFRMTANIMLIRAPOR window(fixture.reports, mode, [](QWidget *) {});
        // The mode is published through a static while the window lives. It goes back to 0 once
        // the window is destroyed at the end of this block.
        QCOMPARE(TFRMTANIMLIRAPOR::templateFolderMode(), int(mode));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // WPath is the absolute program folder in native separators, with a trailing separator.
        QCOMPARE(window.WPath(), QDir::toNativeSeparators(QDir(fixture.programDir.path()).absolutePath() + u'/'));
        QCOMPARE(window.folder(), QDir(fixture.programDir.path()).absoluteFilePath(folder));
        QStringList shown;
        for (int row = 0; row < window.fileList()->count(); ++row)
            shown += window.fileList()->item(row)->text();
        QCOMPARE(shown, files);
        // The first listed file is selected when the window opens, given as a native absolute
        // path.
        QCOMPARE(window.selectedFile(),
                 QDir::toNativeSeparators(QDir(window.folder()).absoluteFilePath(files.first())));
        QTest::mouseClick(window.kapatButton(), Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }
    QCOMPARE(TFRMTANIMLIRAPOR::templateFolderMode(), 0);
}

void TestReportWindows::missingFolderShowsEmptyList()
{
    ReportWindowFixture fixture;
    // Removes the folder the fixture created, so note-templates mode opens on a folder that does
    // not exist.
    QDir(fixture.programDir.filePath(u"Rapor/Sablon"_s)).removeRecursively();
    TFRMTANIMLIRAPOR window(fixture.reports, TFRMTANIMLIRAPOR::Mode::NoteTemplates, [](QWidget *) {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.fileList()->count(), 0);
    // With no file listed, nothing is selected.
    QVERIFY(window.selectedFile().isEmpty());
}

void TestReportWindows::placesAreReadableVolumesInCapitals()
{
    ReportWindowFixture fixture;
    TFRMTANIMLIRAPOR window(fixture.reports, TFRMTANIMLIRAPOR::Mode::ReportTemplates, [](QWidget *) {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QComboBox *places = window.places();
    // The root path is always among the offered places.
    QVERIFY(places->findData(QDir::rootPath()) >= 0);
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    for (int index = 0; index < places->count(); ++index) {
        const QString path = places->itemData(index).toString();
        // Each label is its path upper-cased with Turkish rules, so a dotted i becomes İ rather
        // than I.
        QCOMPARE(places->itemText(index), turkish.toUpper(path));
        QVERIFY2(QFileInfo(path).isReadable(), qPrintable(path));
        // Pseudo-filesystems are not offered even when they are readable.
        QVERIFY2(!path.startsWith(u"/proc"_s) && !path.startsWith(u"/sys"_s), qPrintable(path));
    }
    // The report folder lies on the chosen place.
    QVERIFY(window.folder().startsWith(places->currentData().toString()));
}

void TestReportWindows::printingBindsTheSelectionAndBalanceList()
{
    ReportWindowFixture fixture;
    // A note template whose single band prints TAKIP_NO for each row bound to Fr_Senet_Tutar.
    fixture.write(u"Rapor/Sablon/Senet_A4.fr3"_s,
                  templateOf(dataBand(u"Fr_Senet_Tutar"_s, u"[Fr_Senet_Tutar.\"TAKIP_NO\"]"_s)));
    TFrm_DataModule &data = *fixture.company.module;
    {
        TFRMTANIMLIRAPOR window(fixture.reports, TFRMTANIMLIRAPOR::Mode::NoteTemplates, [](QWidget *) {});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList printed;
        QVERIFY(fixture.clickThroughPreview(window.yazdirButton(), [&](ReportPreviewDialog &preview) {
            printed = allTexts(preview.preparedReport());
        }));
        // The first debtor's print selection: A001 only, not N2 (unflagged).
        QCOMPARE(printed, QStringList{u"A001"_s});
        QTest::mouseClick(window.kapatButton(), Qt::LeftButton);
    }
    // The bindings outlive the window; Fr_R1 was never bound.
    QCOMPARE(fixture.reports.binding(u"Fr_Senet_Tutar"_s), &data.Ds_Rapor);
    QCOMPARE(fixture.reports.binding(u"Fr_Rapor"_s), &data.Ds_Bakiye_Listesi);
    QCOMPARE(fixture.reports.binding(u"Fr_Senet_Borclu"_s), &data.Ds_Senet_Borclu);
    // Fr_Firma is bound to the registry module's dataset, not the company's.
    QCOMPARE(fixture.reports.binding(u"Fr_Firma"_s), &fixture.registry.Ds_Firmalar);
    QVERIFY(fixture.reports.binding(u"Fr_R1"_s) == nullptr);
}

void TestReportWindows::designingBindsAllTheDebtorsNotes()
{
    ReportWindowFixture fixture;
    fixture.write(u"Rapor/Gunluk_Rapor.fr3"_s, templateOf(dataBand(u"Fr_Rapor_Ust"_s, u"x"_s)));
    TFrm_DataModule &data = *fixture.company.module;
    QStringList designed;
    QWidget *designedOver = nullptr;
    TFRMTANIMLIRAPOR window(fixture.reports, TFRMTANIMLIRAPOR::Mode::ReportTemplates, [&](QWidget *over) {
        // Records the file the report holds at the moment of design and the widget the designer
        // opens over.
        designed += fixture.reports.frxReport1.fileName();
        designedOver = over;
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.ciktiTasarlaButton(), Qt::LeftButton);
    QCOMPARE(designed, QStringList{window.selectedFile()});
    QCOMPARE(designedOver, &window);
    // Designing binds Fr_Senet_Tutar to all of the debtor's notes through Ds_Senet_Tutar, whereas
    // printing bound the Ds_Rapor selection. Designing also opens Tbl_Rapor.
    QCOMPARE(fixture.reports.binding(u"Fr_Senet_Tutar"_s), &data.Ds_Senet_Tutar);
    QCOMPARE(fixture.reports.binding(u"Fr_Rapor"_s), &data.Ds_Bakiye_Listesi);
    QVERIFY(data.Tbl_Rapor.isOpen());
}

void TestReportWindows::definedReportsCommandsFollowTheRights_data()
{
    QTest::addColumn<UserRights::Right>("withheld");
    QTest::addColumn<bool>("mayPrint");
    QTest::addColumn<bool>("mayDesign");
    // Withholding INCELE disables only printing, and withholding YONETICI disables only designing.
    QTest::newRow("INCELE") << UserRights::Right::Incele << false << true;
    QTest::newRow("YONETICI") << UserRights::Right::Yonetici << true << false;
}

void TestReportWindows::definedReportsCommandsFollowTheRights()
{
    QFETCH(UserRights::Right, withheld);
    QFETCH(bool, mayPrint);
    QFETCH(bool, mayDesign);
    // Rights are granted before the fixture and window are built, so the window reads the reduced
    // rights when it opens.
    UserRights rights = UserRights::all();
    rights.set(withheld, false);
    SessionRights::grant(rights);
    ReportWindowFixture fixture;
    ScopedMessageResponder messages;
    int designed = 0;
    TFRMTANIMLIRAPOR window(fixture.reports, TFRMTANIMLIRAPOR::Mode::ReportTemplates,
                            [&designed](QWidget *) { ++designed; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString refusal = u"Bu işlem için yetkiniz yok"_s;
    QCOMPARE(window.yazdirButton()->isEnabled(), mayPrint);
    // A disabled command carries the refusal text as its tooltip, and an enabled one does not.
    QCOMPARE(window.yazdirButton()->toolTip() == refusal, !mayPrint);
    QCOMPARE(window.ciktiTasarlaButton()->isEnabled(), mayDesign);
    QCOMPARE(window.ciktiTasarlaButton()->toolTip() == refusal, !mayDesign);
    // Clicks whichever command is disabled. A disabled button receives no click, so neither the
    // design callback nor any message may follow.
    QTest::mouseClick(mayDesign ? window.yazdirButton() : window.ciktiTasarlaButton(), Qt::LeftButton);
    QCOMPARE(designed, 0);
    QVERIFY(messages.requests().isEmpty());
}

QTEST_MAIN(TestReportWindows)
#include "tst_reportwindows.moc"
