/*
 * Checks the general-definitions window, the first-use window and the about box, both opened alone
 * and through the main window's commands. Each test gets a ProgramDir, so the flags read and
 * written in acilis.ini live in a temporary program folder. Most tests also add a SeededCompany
 * for the database the windows edit. Counters are checked both as committed rows and through
 * FisNoCounters, and flags as the text stored under DURUM. Modal windows are answered by a
 * ModalDriver from inside the call that shows them.
 */
#include "ModalDriver.h"
#include "SeededCompany.h"

#include "admin/TFRMHAKKINDA.h"
#include "admin/TFrm_Kullanim.h"
#include "admin/TFrm_Tanimlar.h"
#include "app/CommandMap.h"
#include "app/MakerContact.h"
#include "app/TFRMANAFORM.h"
#include "data/FisNoCounters.h"
#include "lists/TFrm_Vadesi_Gelen.h"
#include "settings/IniFile.h"
#include "settings/ProgramFolder.h"
#include "ui/ScopedMessageResponder.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A program folder of its own, with "Ayarlar", while it lives.
struct ProgramDir
{
    // Creates the Ayarlar subfolder before pointing the program at the temporary folder, so
    // acilis.ini can be written there.
    ProgramDir()
    {
        QDir(dir.path()).mkdir(u"Ayarlar"_s);
        ProgramFolder::setPath(dir.path());
    }
    // Resets to an empty path so no later code writes into the removed folder.
    ~ProgramDir() { ProgramFolder::setPath({}); }

    QString acilis() const { return dir.filePath(u"Ayarlar/acilis.ini"_s); }
    // Returns the text stored under DURUM in the given section. Tests compare it with True, False
    // or other text written there.
    QString flag(const QString &section) const { return IniFile(acilis()).readString(section, u"DURUM"_s); }
    void setFlag(const QString &section, const QString &value) const
    {
        IniFile(acilis()).writeString(section, u"DURUM"_s, value);
    }

    // Removed when the fixture is destroyed, after the destructor body has reset the program path.
    QTemporaryDir dir;
};

// Select-all then Delete empties the field before typing, so an empty text leaves it empty.
void retype(QLineEdit *field, const QString &text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

} // namespace

// "Genel Tanımlar", the first-use window and the about box, alone and as the
// main window opens them.
class TstAdminDefinitions : public QObject
{
    Q_OBJECT

private slots:
    void counterTypedIsLastIssued_data();
    void counterTypedIsLastIssued();
    void dueListSettingFollowsKaydetOnly_data();
    void dueListSettingFollowsKaydetOnly();
    void unwritableSettingSavesNoCounter();
    void counterMovedOnElsewhereIsKept_data();
    void counterMovedOnElsewhereIsKept();

    void firstUseStoresBoxOnEveryClose_data();
    void firstUseStoresBoxOnEveryClose();
    void firstUseButtonOpensNotePrintSettings();
    void startupShowsDueNotesThenFirstUse();
    void aboutShowsVersionAndMaker();
};

void TstAdminDefinitions::counterTypedIsLastIssued_data()
{
    QTest::addColumn<int>("selector");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("next");

    // Each row gives the counter, the text typed as the last number issued, and the number the
    // counter hands out next. For example, 000100 gives 000101, A099 carries into A100, T-0000
    // keeps its prefix, and an emptied counter restarts at 000001.
    QTest::newRow("note counter") << int(FisNoCounters::TakipNo) << u"000100"_s << u"000101"_s;
    QTest::newRow("note pattern") << int(FisNoCounters::TakipNo) << u"T-0000"_s << u"T-0001"_s;
    QTest::newRow("collection counter") << int(FisNoCounters::TahsilatNo) << u"A099"_s << u"A100"_s;
    QTest::newRow("emptied counter starts again") << int(FisNoCounters::TakipNo) << QString() << u"000001"_s;
}

void TstAdminDefinitions::counterTypedIsLastIssued()
{
    QFETCH(int, selector);
    QFETCH(QString, typed);
    QFETCH(QString, next);
    ProgramDir program;
    SeededCompany company;
    {
        TFrm_Tanimlar window(*company.module);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        retype(selector == FisNoCounters::TakipNo ? window.takipNo() : window.tahsilatNo(), typed);
        QTest::mouseClick(window.kaydetButton(), Qt::LeftButton);
        // Kaydet closes the window when the save succeeds.
        QVERIFY(!window.isVisible());
    }
    const QString column = selector == FisNoCounters::TakipNo ? u"TAKIP_NO"_s : u"TAHSILAT_NO"_s;
    // The typed text is stored as it is, not the next number.
    QCOMPARE(company.committed(u"SELECT "_s + column + u" FROM TANIMLAR"_s).toString(), typed);
    FisNoCounters counters(company.module->Tbl_Tanimlar);
    QCOMPARE(counters.next(selector), next);
}

void TstAdminDefinitions::dueListSettingFollowsKaydetOnly_data()
{
    QTest::addColumn<QString>("stored"); // empty: no file
    QTest::addColumn<bool>("kaydet");
    QTest::addColumn<QString>("after");

    // An empty stored value means no acilis.ini, so the box starts unchecked. The box is clicked
    // in every row, so True becomes False on save. Text other than True shows unchecked and stays
    // unchanged after a cancel.
    QTest::newRow("checked and saved") << QString() << true << u"True"_s;
    QTest::newRow("cleared and saved") << u"True"_s << true << u"False"_s;
    QTest::newRow("changed and cancelled") << u"False"_s << false << u"False"_s;
    QTest::newRow("other text cancelled") << u"EVET"_s << false << u"EVET"_s;
}

void TstAdminDefinitions::dueListSettingFollowsKaydetOnly()
{
    QFETCH(QString, stored);
    QFETCH(bool, kaydet);
    QFETCH(QString, after);
    ProgramDir program;
    if (!stored.isEmpty())
        program.setFlag(u"VADE_LISTE"_s, stored);
    SeededCompany company;
    const QString counterBefore = company.committed(u"SELECT TAKIP_NO FROM TANIMLAR"_s).toString();
    TFrm_Tanimlar window(*company.module);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Only the exact text True checks the box.
    QCOMPARE(window.vadeListe()->isChecked(), stored == u"True"_s);
    QTest::mouseClick(window.vadeListe(), Qt::LeftButton);
    retype(window.takipNo(), u"X-10"_s);
    QTest::mouseClick(kaydet ? window.kaydetButton() : window.vazgecButton(), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(program.flag(u"VADE_LISTE"_s), after);
    // A cancel leaves both the committed row and the module's open table at the old counter.
    // Kaydet updates both.
    QCOMPARE(company.committed(u"SELECT TAKIP_NO FROM TANIMLAR"_s).toString(), kaydet ? u"X-10"_s : counterBefore);
    QCOMPARE(company.module->Tbl_Tanimlar.text(u"TAKIP_NO"_s), kaydet ? u"X-10"_s : counterBefore);
}

void TstAdminDefinitions::unwritableSettingSavesNoCounter()
{
    ProgramDir program;
    // Makes a directory where the ini file should be, so writing the setting fails.
    QVERIFY(QDir().mkpath(program.acilis())); // a folder where the file should be
    SeededCompany company;
    TFrm_Tanimlar window(*company.module);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    retype(window.takipNo(), u"000500"_s);
    ScopedMessageResponder messages;
    QTest::mouseClick(window.kaydetButton(), Qt::LeftButton);
    // One message about the failed write. The window stays open and the counter is not committed,
    // so the setting and the counter are saved together or not at all.
    QCOMPARE(messages.requests().size(), 1);
    QVERIFY(window.isVisible());
    QVERIFY(company.committed(u"SELECT TAKIP_NO FROM TANIMLAR"_s).toString() != u"000500"_s);
}

void TstAdminDefinitions::counterMovedOnElsewhereIsKept_data()
{
    QTest::addColumn<QString>("typed");      // into "Senet Takip No :"; empty: left as shown
    QTest::addColumn<QString>("otherDesk");  // TAKIP_NO another desk stores while the window is open; empty: none
    QTest::addColumn<QString>("stored");     // TAKIP_NO afterwards
    QTest::addColumn<bool>("told");

    // When another desk moves the counter past the typed value, its value wins and a warning is
    // shown. A typed value beyond it wins silently. A field left as shown takes the other desk's
    // value without a word.
    QTest::newRow("typed, moved on elsewhere") << u"000011"_s << u"000013"_s << u"000013"_s << true;
    QTest::newRow("typed other pattern, moved on elsewhere") << u"T-0000"_s << u"000013"_s << u"000013"_s << true;
    QTest::newRow("typed beyond the other desk") << u"000500"_s << u"000013"_s << u"000500"_s << false;
    QTest::newRow("left as shown, moved on elsewhere") << QString() << u"000013"_s << u"000013"_s << false;
    QTest::newRow("typed, nobody else") << u"000011"_s << QString() << u"000011"_s << false;
}

void TstAdminDefinitions::counterMovedOnElsewhereIsKept()
{
    QFETCH(QString, typed);
    QFETCH(QString, otherDesk);
    QFETCH(QString, stored);
    QFETCH(bool, told);
    ProgramDir program;
    SeededCompany company;
    // The register has read the counters; another desk moves one on before
    // the window opens, which shows it as it stands.
    company.module->Tbl_Tanimlar.close();
    // Reopening the table makes the register's read come before the other desk's update below.
    company.module->Tbl_Tanimlar.open();
    // Committed before the window opens, so the window shows 000010.
    company.execCommitted(u"UPDATE TANIMLAR SET TAKIP_NO = '000010', TAHSILAT_NO = 'A005'"_s);
    TFrm_Tanimlar window(*company.module);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.takipNo()->text(), u"000010"_s);

    if (!typed.isEmpty())
        retype(window.takipNo(), typed);
    // Changes another field so Kaydet has something to save even when the counter is left as
    // shown. PARA_BIRIMI must then be USD in every row.
    retype(window.paraBirimi(), u"USD"_s);
    if (!otherDesk.isEmpty())
        company.execCommitted(u"UPDATE TANIMLAR SET TAKIP_NO = '"_s + otherDesk + u"'"_s);
    ScopedMessageResponder messages;
    QTest::mouseClick(window.kaydetButton(), Qt::LeftButton);

    QVERIFY(!window.isVisible());
    QCOMPARE(company.committed(u"SELECT TAKIP_NO FROM TANIMLAR"_s).toString(), stored);
    // The form never changes TAHSILAT_NO, so it keeps the A005 written before the window opened.
    QCOMPARE(company.committed(u"SELECT TAHSILAT_NO FROM TANIMLAR"_s).toString(), u"A005"_s);
    QCOMPARE(company.committed(u"SELECT PARA_BIRIMI FROM TANIMLAR"_s).toString(), u"USD"_s);
    QCOMPARE(company.module->Tbl_Tanimlar.text(u"TAKIP_NO"_s), stored);
    QCOMPARE(messages.requests().size(), told ? 1 : 0);
    if (told) {
        const QString text = messages.requests().first().text;
        QVERIFY2(text.contains(u"Senet Takip No"_s) && text.contains(otherDesk), qPrintable(text));
        QCOMPARE(messages.requests().first().caption, u"Uyarı"_s);
    }
}

void TstAdminDefinitions::firstUseStoresBoxOnEveryClose_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("toggle");
    QTest::addColumn<QString>("closing"); // "kapat", "escape"
    QTest::addColumn<QString>("after");

    // Unlike the definitions window, every way of closing stores the box's state. EVET is not
    // True, so the box starts unchecked and Kapat writes False.
    QTest::newRow("cleared by Kapat") << u"True"_s << true << u"kapat"_s << u"False"_s;
    QTest::newRow("kept on by Escape") << u"True"_s << false << u"escape"_s << u"True"_s;
    QTest::newRow("switched on by Escape") << u"False"_s << true << u"escape"_s << u"True"_s;
    QTest::newRow("other text written as off") << u"EVET"_s << false << u"kapat"_s << u"False"_s;
}

void TstAdminDefinitions::firstUseStoresBoxOnEveryClose()
{
    QFETCH(QString, stored);
    QFETCH(bool, toggle);
    QFETCH(QString, closing);
    QFETCH(QString, after);
    ProgramDir program;
    program.setFlag(u"KULLANIM"_s, stored);
    TFrm_Kullanim window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.showAtStart()->isChecked(), stored == u"True"_s);
    if (toggle)
        QTest::mouseClick(window.showAtStart(), Qt::LeftButton);
    if (closing == u"kapat"_s)
        QTest::mouseClick(window.closeButton(), Qt::LeftButton);
    else
        QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    // Neither way of closing counts as asking for the settings.
    QVERIFY(!window.settingsRequested());
    QCOMPARE(program.flag(u"KULLANIM"_s), after);
}

void TstAdminDefinitions::firstUseButtonOpensNotePrintSettings()
{
    ProgramDir program;
    SeededCompany company;
    TFRMANAFORM window(*company.module);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The main window starts on its first upper tab.
    QCOMPARE(window.upperTabs()->currentIndex(), 0);
    // Clicks the settings button as soon as the first-use window is shown.
    ModalDriver<TFrm_Kullanim> driver([](TFrm_Kullanim &firstUse) {
        QTest::mouseClick(firstUse.settingsButton(), Qt::LeftButton);
    });
    window.commands()->action(u"İlk Kullanım Bilgisi"_s)->trigger();
    QVERIFY(driver.opened);
    // stayedOpen is false, so the first-use window closed after the click.
    QVERIFY(!driver.stayedOpen);
    QCOMPARE(window.upperTabs()->currentIndex(), 2);
    QCOMPARE(window.upperTabs()->tabText(2), u"Senet Ayarları"_s);
    // Closing through the settings button also stores the box. With no flag in the file the box
    // started unchecked, so it is stored as False.
    QCOMPARE(program.flag(u"KULLANIM"_s), u"False"_s);
}

void TstAdminDefinitions::startupShowsDueNotesThenFirstUse()
{
    ProgramDir program;
    program.setFlag(u"VADE_LISTE"_s, u"True"_s);
    program.setFlag(u"KULLANIM"_s, u"True"_s);
    SeededCompany company;
    TFRMANAFORM window(*company.module);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QStringList order;
    // Both drivers are armed before showStartupWindows, which shows each window in turn. order
    // records which one came first.
    ModalDriver<TFrm_Vadesi_Gelen> due([&](TFrm_Vadesi_Gelen &shown) {
        order << u"due"_s;
        QTest::keyClick(&shown, Qt::Key_Escape);
    });
    ModalDriver<TFrm_Kullanim> firstUse([&](TFrm_Kullanim &shown) {
        order << u"first use"_s;
        QTest::mouseClick(shown.closeButton(), Qt::LeftButton);
    });
    window.showStartupWindows();
    QCOMPARE(order, (QStringList{u"due"_s, u"first use"_s}));
}

void TstAdminDefinitions::aboutShowsVersionAndMaker()
{
    ProgramDir program;
    SeededCompany company;
    TFRMANAFORM window(*company.module);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The action is looked up by its exact caption and must exist and be enabled.
    QAction *about = window.commands()->action(u"Tavus Yazılım  Hakkında"_s);
    QVERIFY(about && about->isEnabled());
    QStringList details;
    // Copies every line of the detail list before Escape closes the box.
    ModalDriver<TFRMHAKKINDA> driver([&](TFRMHAKKINDA &box) {
        for (int row = 0; row < box.details()->count(); ++row)
            details << box.details()->item(row)->text();
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    about->trigger();
    QVERIFY(driver.opened);
    QVERIFY(!driver.stayedOpen);
    const QString all = details.join(u'\n');
    QVERIFY2(all.contains(u"1.0.6"_s), qPrintable(all));
    // Each contact detail from MakerContact must appear somewhere in the joined lines.
    for (const QString &part : {MakerContact::name(), MakerContact::phone(), MakerContact::mobile(),
                                MakerContact::webAddress(), MakerContact::mailAddress()})
        QVERIFY2(all.contains(part), qPrintable(part));
}

QTEST_MAIN(TstAdminDefinitions)
#include "tst_admin_definitions.moc"
