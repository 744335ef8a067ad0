// Two desks on one company through a Firebird server: the first saves
// through its register, the second shows the main window and sees that
// work arrive by itself, keeping its place and what is being typed there.

#include "app/MainWindowDebtorPanel.h"
#include "app/MainWindowNotesPage.h"
#include "app/TFRMANAFORM.h"
#include "data/DeskRefresh.h"
#include "data/Installation.h"
#include "data/TFrm_DataModule.h"
#include "fb/Decimal.h"
#include "register/CollectionBalance.h"
#include "register/RegisterEditCycle.h"
#include "settings/DatabasePaths.h"
#include "settings/ProgramFolder.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/verticalgrid/VerticalGrid.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Wraps a whole number of cents as a decimal with exponent -2, so amount(1111000) is 11110,00 and
// amount(10000) is 100,00; every balance compared below is built from such amounts.
QVariant amount(qint64 cents)
{
    return QVariant::fromValue(fb::Decimal{cents, -2});
}

// A desk that saves through the register's own cycle, as its window would.
struct SavingDesk
{
    // Opens the company and the datasets the main window uses, so the helpers below have open
    // tables to append to; the tests call cycle.kaydet() to commit what they post.
    SavingDesk(const QString &user, const QString &password, const QString &companyFile)
        : data(user, password)
        , cycle(data)
    {
        data.openDatabase(companyFile);
        data.openMainWindowDatasets();
    }

    void addDebtor(const QString &name)
    {
        data.Tbl_Senet_Borclu.append();
        data.Tbl_Senet_Borclu.setValue(u"BORCLU"_s, name);
        data.Tbl_Senet_Borclu.post();
        // Locating the new name makes it the current row; addNote and addCollection read the
        // current debtor's ID, so they attach to the debtor added or located last.
        QVERIFY(data.Tbl_Senet_Borclu.locate(u"BORCLU"_s, name));
    }

    void addNote(qint64 cents)
    {
        // The note goes to the current debtor, with "S-" plus its cents as TAKIP_NO (1111000 gives
        // "S-1111000"), today as due date, and ODENDI 0.
        data.Tbl_Senet_Tutar.append();
        data.Tbl_Senet_Tutar.setValue(u"SENET_BORCLU_ID"_s, data.Tbl_Senet_Borclu.value(u"ID"_s));
        data.Tbl_Senet_Tutar.setValue(u"TAKIP_NO"_s, u"S-%1"_s.arg(cents));
        data.Tbl_Senet_Tutar.setValue(u"VADE_TARIHI"_s, QDate::currentDate());
        data.Tbl_Senet_Tutar.setValue(u"TUTAR"_s, amount(cents));
        data.Tbl_Senet_Tutar.setValue(u"ODENDI"_s, 0);
        data.Tbl_Senet_Tutar.post();
    }

    void addCollection(qint64 cents)
    {
        data.Tbl_Senet_Tahsilat.append();
        data.Tbl_Senet_Tahsilat.setValue(u"SENET_BORCLU_ID"_s, data.Tbl_Senet_Borclu.value(u"ID"_s));
        data.Tbl_Senet_Tahsilat.setValue(u"TARIH"_s, QDate::currentDate());
        data.Tbl_Senet_Tahsilat.setValue(u"TUTAR"_s, amount(cents));
        data.Tbl_Senet_Tahsilat.post();
    }

    TFrm_DataModule data;
    RegisterEditCycle cycle;
};

// A desk showing the main window on the company, from a program folder of
// its own.
struct WatchingDesk
{
    WatchingDesk(const QString &user, const QString &password, const QString &companyFile)
        : data(user, password)
    {
        // The desk gets a temporary program folder with an "Ayarlar" subfolder, and ProgramFolder
        // points there before the company and the window open.
        QDir(programDir.path()).mkdir(u"Ayarlar"_s);
        ProgramFolder::setPath(programDir.path());
        data.openDatabase(companyFile);
        window = std::make_unique<TFRMANAFORM>(data);
        window->show();
    }
    ~WatchingDesk()
    {
        window.reset();
        // Clearing the path after the window is gone keeps ProgramFolder from naming this desk's
        // temporary folder, which is removed along with the desk.
        ProgramFolder::setPath({});
    }

    QString balance() const { return window->notesPage()->balance()->text(); }
    QString currentDebtor() const { return data.Tbl_Senet_Borclu.text(u"BORCLU"_s); }

    QTemporaryDir programDir;
    TFrm_DataModule data;
    std::unique_ptr<TFRMANAFORM> window; // destroyed before the module it shows
};

} // namespace

class tst_server_events : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void otherDesksWorkShowsWithTheRightBalance();
    void anEditInProgressWaitsForItsEnd();
    void ownCommitsReadNothingAgain();

private:
    // All three tests open the same served company through m_companyFile, so each one also sees
    // the rows that earlier tests committed.
    QTemporaryDir m_dir;
    QString m_user, m_password, m_companyFile;
};

void tst_server_events::initTestCase()
{
    const QString server = qEnvironmentVariable("SENET_TEST_SERVER");
    m_user = qEnvironmentVariable("SENET_TEST_SERVER_USER");
    m_password = qEnvironmentVariable("SENET_TEST_SERVER_PASSWORD");
    QVERIFY2(!server.isEmpty(), "SENET_TEST_SERVER is not set: run through CTest");
    const QString folder = m_dir.path() + u"/kurulum"_s;
    const InstallationResult installation =
        Installation(m_user, m_password).create(folder, {u"ORTAK"_s, u"ALİ"_s, u"gizli"_s});
    m_companyFile = DatabasePaths::companyDatabase(server + u':' + folder, installation.dataYol);

    // Both the note and the collection go to ZEYNEP AK, because she was added last and stays
    // current: 11110,00 less 100,00 gives the 11.010,00 checked in the next test.
    SavingDesk setup(m_user, m_password, m_companyFile);
    setup.addDebtor(u"AHMET KARA"_s);
    setup.addDebtor(u"ZEYNEP AK"_s);
    setup.addNote(1111000);
    setup.addCollection(10000);
    QVERIFY(setup.cycle.kaydet());
}

void tst_server_events::otherDesksWorkShowsWithTheRightBalance()
{
    SavingDesk first(m_user, m_password, m_companyFile);
    WatchingDesk second(m_user, m_password, m_companyFile);
    // Listening is checked first, because everything below waits on this desk hearing the other
    // desk's commit.
    QVERIFY(second.window->deskRefresh()->isListening());
    second.window->showLowerTab(2);
    fb::Dataset &debtors = second.data.Tbl_Senet_Borclu;
    fb::Dataset &allNotes = second.data.Tbl_Tum_Senetler;
    QVERIFY(debtors.locate(u"BORCLU"_s, u"ZEYNEP AK"_s));
    // The counts are taken before the other desk works, so the checks below count only what it
    // adds.
    const int debtorCount = debtors.recordCount();
    const int noteCount = allNotes.recordCount();
    QCOMPARE(second.balance(), u"11.010,00"_s);

    // CEMİL TAŞ gets the 500,00 note; ZEYNEP AK is then located again, so the 200,00 collection
    // goes to her; kaydet commits all three rows.
    first.addDebtor(u"CEMİL TAŞ"_s);
    first.addNote(50000);
    QVERIFY(first.data.Tbl_Senet_Borclu.locate(u"BORCLU"_s, u"ZEYNEP AK"_s));
    first.addCollection(20000);
    QVERIFY(first.cycle.kaydet());

    // QTRY_COMPARE keeps processing events until the value matches or a timeout passes, since the
    // refresh arrives on its own; 10.810,00 is 11.010,00 less 200,00, and the 500,00 note belongs
    // to CEMİL TAŞ, so it leaves her figure alone.
    QTRY_COMPARE(debtors.recordCount(), debtorCount + 1);
    QTRY_COMPARE(second.balance(), u"10.810,00"_s);
    QTRY_COMPARE(allNotes.recordCount(), noteCount + 1);
    QCOMPARE(second.currentDebtor(), u"ZEYNEP AK"_s);
    // These are the 100,00 collection from initTestCase and the 200,00 collection from this test.
    QCOMPARE(second.data.Tbl_Senet_Tahsilat.recordCount(), 2);
    QCOMPARE(second.window->deskRefresh()->pending(), DeskRefresh::Parts());
}

void tst_server_events::anEditInProgressWaitsForItsEnd()
{
    SavingDesk first(m_user, m_password, m_companyFile);
    WatchingDesk second(m_user, m_password, m_companyFile);
    // The window must be active so that key clicks sent to the focus widget reach its debtor grid.
    QVERIFY(QTest::qWaitForWindowActive(second.window.get()));
    fb::Dataset &debtors = second.data.Tbl_Senet_Borclu;
    QVERIFY(debtors.locate(u"BORCLU"_s, u"AHMET KARA"_s));
    const int debtorCount = debtors.recordCount();

    // "Kayıt Değiştir" opens the name for typing; the typing is not stored yet.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QVERIFY(second.window->debtorPanel()->grid()->isEditing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), u" OGLU"_s);

    first.addDebtor(u"DERYA SU"_s);
    QVERIFY(first.cycle.kaydet());

    // The news arrived and waits behind the edit, which nothing disturbed.
    QTRY_VERIFY(second.window->deskRefresh()->pending().testFlag(DeskRefresh::Part::Debtors));
    QCOMPARE(debtors.state(), fb::Dataset::State::Edit);
    QCOMPARE(debtors.recordCount(), debtorCount);
    QVERIFY(second.window->debtorPanel()->grid()->isEditing());

    {
        // The responder records any message box instead of showing it; Return ends the typing and
        // F2 saves, and neither of them may ask or warn anything.
        ScopedMessageResponder responder;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QVERIFY(responder.requests().isEmpty());
    }
    QCOMPARE(debtors.state(), fb::Dataset::State::Browse);
    // Leaving Edit lets the held refresh run: pending empties, DERYA SU appears, and the saved
    // name is still the current row.
    QTRY_COMPARE(second.window->deskRefresh()->pending(), DeskRefresh::Parts());
    QCOMPARE(debtors.recordCount(), debtorCount + 1);
    QCOMPARE(second.currentDebtor(), u"AHMET KARA OGLU"_s);
}

void tst_server_events::ownCommitsReadNothingAgain()
{
    WatchingDesk first(m_user, m_password, m_companyFile);
    WatchingDesk second(m_user, m_password, m_companyFile);
    // Each spy counts the refreshed signals of one desk.
    QSignalSpy firstRefreshes(first.window->deskRefresh(), &DeskRefresh::refreshed);
    QSignalSpy secondRefreshes(second.window->deskRefresh(), &DeskRefresh::refreshed);

    first.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(first.window.get()));
    // On the active first desk, F5, the typed name, Return and F2 add and save a debtor through
    // the window's own keys.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QTest::keyClicks(QApplication::focusWidget(), u"EMRE GUL"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QCOMPARE(first.data.Tbl_Senet_Borclu.text(u"BORCLU"_s), u"EMRE GUL"_s);

    QTRY_COMPARE(secondRefreshes.size(), 1);
    QVERIFY(second.data.Tbl_Senet_Borclu.locate(u"BORCLU"_s, u"EMRE GUL"_s));
    // The saving desk's own delivery came from the same commit; the news is
    // its own, read by Kaydet already.
    QTest::qWait(300);
    QVERIFY(firstRefreshes.isEmpty());
}

QTEST_MAIN(tst_server_events)
#include "tst_server_events.moc"
