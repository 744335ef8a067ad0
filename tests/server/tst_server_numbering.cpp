// Two desks adding notes and collections to one company through a Firebird
// server, through the register's own commands and entry windows: the number
// a window proposed and another desk took meanwhile, told and replaced; the
// numbers of an instalment plan; a number typed twice.

#include "EntryWindowDriver.h"

#include "data/Installation.h"
#include "data/TFrm_DataModule.h"
#include "fb/Query.h"
#include "register/CollectionCommands.h"
#include "register/InstalmentNoteWriter.h"
#include "register/NoteCommands.h"
#include "register/RegisterEditCycle.h"
#include "register/TFrm_Senet_Ekle.h"
#include "register/TFrm_Tahsilat.h"
#include "settings/DatabasePaths.h"
#include "ui/ScopedMessageResponder.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One program instance on the served company, its first debtor current.
struct Desk
{
    // Members are built in declaration order, so cycle, notes and collections receive an already
    // constructed data; the database and the main window datasets open only after all four exist.
    Desk(const QString &user, const QString &password, const QString &companyFile)
        : data(user, password)
        , cycle(data)
        , notes(data, cycle)
        , collections(data, cycle)
    {
        data.openDatabase(companyFile);
        data.openMainWindowDatasets();
    }

    // Opens the entry window of a new note or collection and works it.
    void add(bool note, const std::function<void(BoundEntryWindow &)> &work)
    {
        // The driver exists before the command runs, so the entry window that tekliSenetEkle or
        // tahsilatEkle opens is handed to work; driver.opened then confirms that a window came.
        if (note) {
            EntryWindowDriver<TFrm_Senet_Ekle> driver([&](TFrm_Senet_Ekle &window) { work(window); });
            notes.tekliSenetEkle();
            QVERIFY(driver.opened);
        } else {
            EntryWindowDriver<TFrm_Tahsilat> driver([&](TFrm_Tahsilat &window) { work(window); });
            collections.tahsilatEkle();
            QVERIFY(driver.opened);
        }
    }

    TFrm_DataModule data;
    RegisterEditCycle cycle;
    NoteCommands notes;
    CollectionCommands collections;
};

void clickKaydet(BoundEntryWindow &window)
{
    QTest::mouseClick(window.kaydetButton(), Qt::LeftButton);
}

QString numberColumn(bool note)
{
    // A note is numbered by TAKIP_NO and a collection by TAHSILAT_NO, both in the entry window and
    // in the TANIMLAR counters.
    return note ? u"TAKIP_NO"_s : u"TAHSILAT_NO"_s;
}

} // namespace

class tst_server_numbering : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void proposalTakenMeanwhileIsReplacedAndTold_data();
    void proposalTakenMeanwhileIsReplacedAndTold();
    void typedNumberIsKeptAndTheCounterMovesOn();
    void instalmentPlanMetByAnotherDeskIsToldOnce();
    void numberTypedTwiceIsRefused_data();
    void numberTypedTwiceIsRefused();

private:
    std::unique_ptr<Desk> openDesk() const;
    QVariant committed(const QString &sql) const;

    QTemporaryDir m_dir;
    QString m_user, m_password, m_companyFile;
};

void tst_server_numbering::initTestCase()
{
    const QString server = qEnvironmentVariable("SENET_TEST_SERVER");
    m_user = qEnvironmentVariable("SENET_TEST_SERVER_USER");
    m_password = qEnvironmentVariable("SENET_TEST_SERVER_PASSWORD");
    QVERIFY2(!server.isEmpty(), "SENET_TEST_SERVER is not set: run through CTest");
    const QString folder = m_dir.path() + u"/kurulum"_s;
    const InstallationResult installation =
        Installation(m_user, m_password).create(folder, {u"ORTAK"_s, u"ALİ"_s, u"gizli"_s});
    m_companyFile = DatabasePaths::companyDatabase(server + u':' + folder, installation.dataYol);

    // One committed debtor lasts across tests, since init deletes only notes, collections and
    // counters, so every desk has a current debtor for new rows.
    auto setup = openDesk();
    setup->data.Tbl_Senet_Borclu.append();
    setup->data.Tbl_Senet_Borclu.setValue(u"BORCLU"_s, u"IŞIL ÖZTÜRK"_s);
    setup->data.Tbl_Senet_Borclu.post();
    QVERIFY(setup->cycle.kaydet());
}

// Every test starts from a company without notes or collections and with
// fresh counters.
void tst_server_numbering::init()
{
    // All three statements run in one transaction and are committed together; with the counters
    // NULL, the first number proposed is 000001.
    auto desk = openDesk();
    for (const QString &sql : {u"DELETE FROM SENET_TUTAR"_s, u"DELETE FROM SENET_TAHSILAT"_s,
                               u"UPDATE TANIMLAR SET TAKIP_NO = NULL, TAHSILAT_NO = NULL"_s}) {
        fb::Query reset(desk->data.Transaction);
        reset.setSql(sql);
        reset.exec();
    }
    desk->data.Transaction.commit();
}

std::unique_ptr<Desk> tst_server_numbering::openDesk() const
{
    return std::make_unique<Desk>(m_user, m_password, m_companyFile);
}

QVariant tst_server_numbering::committed(const QString &sql) const
{
    // A new desk reads through its own connection, so it sees only what the desks have committed.
    auto reader = openDesk();
    return fb::Query::scalar(reader->data.Tr_Liste, sql);
}

void tst_server_numbering::proposalTakenMeanwhileIsReplacedAndTold_data()
{
    QTest::addColumn<bool>("note");
    QTest::addColumn<QString>("told");
    QTest::newRow("note") << true << u"Takip No 000001 başka bir masada kullanıldı; bu senede 000002 verildi."_s;
    QTest::newRow("collection")
        << false << u"Tahsilat No 000001 başka bir masada kullanıldı; bu tahsilata 000002 verildi."_s;
}

// Both desks open the window of a new row together and are shown the same
// number; the second desk saves first.
void tst_server_numbering::proposalTakenMeanwhileIsReplacedAndTold()
{
    QFETCH(bool, note);
    QFETCH(QString, told);
    const QString column = numberColumn(note);
    auto first = openDesk();
    auto second = openDesk();

    QString firstShown;
    QString secondShown;
    QList<MessageRequest> firstTold;
    first->add(note, [&](BoundEntryWindow &window) {
        firstShown = EntryTyping::lineOf(window, column)->text();
        // The second desk's window opens and saves inside the first desk's work, while the first
        // window still shows its proposal; both showed 000001, and the second takes it without a
        // word.
        second->add(note, [&](BoundEntryWindow &other) {
            secondShown = EntryTyping::lineOf(other, column)->text();
            ScopedMessageResponder answers;
            clickKaydet(other);
            QVERIFY(answers.requests().isEmpty()); // the proposal was still free
        });
        // When the first window saves, 000001 is taken, so it takes 000002, closes, and gives one
        // Bilgi message with the row's text.
        ScopedMessageResponder answers;
        clickKaydet(window);
        QVERIFY(!window.isVisible());
        QCOMPARE(EntryTyping::lineOf(window, column)->text(), u"000002"_s);
        firstTold = answers.requests();
    });
    QCOMPARE(firstShown, u"000001"_s);
    QCOMPARE(secondShown, u"000001"_s);
    QCOMPARE(firstTold.size(), 1);
    QCOMPARE(firstTold.first().text, told);
    QCOMPARE(firstTold.first().caption, u"Bilgi"_s);
    QCOMPARE(firstTold.first().icon, QMessageBox::Information);

    // The windows only posted their rows; kaydet commits each desk, after which the table holds
    // 000001 and 000002 and the counter stands at 000002.
    QVERIFY(first->cycle.kaydet());
    QVERIFY(second->cycle.kaydet());
    const QString table = note ? u"SENET_TUTAR"_s : u"SENET_TAHSILAT"_s;
    QCOMPARE(committed(u"SELECT LIST(%1, ',') FROM (SELECT %1 FROM %2 ORDER BY %1)"_s.arg(column, table))
                 .toString(),
             u"000001,000002"_s);
    QCOMPARE(committed(u"SELECT %1 FROM TANIMLAR"_s.arg(column)).toString(), u"000002"_s);
}

void tst_server_numbering::typedNumberIsKeptAndTheCounterMovesOn()
{
    auto first = openDesk();
    auto second = openDesk();
    QList<MessageRequest> told;
    first->add(true, [&](BoundEntryWindow &window) {
        // The second desk saves its proposal 000001 while the first window is open; the first then
        // types its own number over its proposal.
        second->add(true, [&](BoundEntryWindow &other) { clickKaydet(other); });
        EntryTyping::type(window, u"TAKIP_NO"_s, u"ÖZEL-7"_s);
        ScopedMessageResponder answers;
        clickKaydet(window);
        told = answers.requests();
    });
    // The first desk keeps ÖZEL-7 without any message, and the counter still ends at 000002.
    QVERIFY(told.isEmpty()); // the user's own number, nothing to tell
    QVERIFY(first->data.Tbl_Senet_Tutar.locate(u"TAKIP_NO"_s, u"ÖZEL-7"_s));
    QCOMPARE(committed(u"SELECT TAKIP_NO FROM TANIMLAR"_s).toString(), u"000002"_s);
}

// The other desk saves a note between the plan's first and second note.
void tst_server_numbering::instalmentPlanMetByAnotherDeskIsToldOnce()
{
    auto first = openDesk();
    auto second = openDesk();
    // Note 1 takes 000001; the second desk then draws 000002 straight from the counter, so notes 2
    // and 3 get 000003 and 000004.
    InstalmentNoteWriter writer(first->data, {QDate::currentDate(), u"TL"_s});
    writer.postNote(1, QDate::currentDate().addMonths(1), 10000);
    QCOMPARE(second->data.drawFisNo(FisNoCounters::TakipNo), u"000002"_s);
    writer.postNote(2, QDate::currentDate().addMonths(2), 10000);
    writer.postNote(3, QDate::currentDate().addMonths(3), 10000);
    writer.finish();

    // The notice names the number that was taken and the range from the first to the last
    // instalment, once for the whole plan.
    QCOMPARE(writer.notice(),
             u"Takip No 000002 başka bir masada kullanıldı; bu taksitlere 000001 ile 000004 arasındaki "
             "numaralar verildi."_s);
    QVERIFY(first->cycle.kaydet());
    // 000002 is missing because the second desk drew it without saving a note.
    QCOMPARE(committed(u"SELECT LIST(TAKIP_NO, ',') FROM (SELECT TAKIP_NO FROM SENET_TUTAR ORDER BY 1)"_s)
                 .toString(),
             u"000001,000003,000004"_s);

    // A plan nobody came between has nothing to tell.
    InstalmentNoteWriter undisturbed(first->data, {QDate::currentDate(), u"TL"_s});
    // With no other desk between, the numbers follow one another and the notice stays empty.
    undisturbed.postNote(1, QDate::currentDate().addMonths(1), 10000);
    undisturbed.postNote(2, QDate::currentDate().addMonths(2), 10000);
    QCOMPARE(undisturbed.notice(), QString());
}

void tst_server_numbering::numberTypedTwiceIsRefused_data()
{
    QTest::addColumn<bool>("firstSaved"); // the first desk's Kaydet (F2) before the second types
    QTest::newRow("saved on the other desk") << true;
    QTest::newRow("not yet saved on the other desk") << false;
}

void tst_server_numbering::numberTypedTwiceIsRefused()
{
    QFETCH(bool, firstSaved);
    auto first = openDesk();
    auto second = openDesk();
    // The first desk's window saves a note under its proposal 000001; firstSaved decides whether
    // that note is committed before the second desk types.
    first->add(true, [&](BoundEntryWindow &window) { clickKaydet(window); });
    if (firstSaved)
        QVERIFY(first->cycle.kaydet());

    QList<MessageRequest> told;
    bool stayedOpen = false;
    second->add(true, [&](BoundEntryWindow &window) {
        // In both rows the second desk's 000001 is refused with one Critical message and its
        // window stays open, even when the first desk's note is only posted.
        EntryTyping::type(window, u"TAKIP_NO"_s, u"000001"_s);
        ScopedMessageResponder answers;
        clickKaydet(window);
        told = answers.requests();
        stayedOpen = window.isVisible();
    });
    QVERIFY(stayedOpen);
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().icon, QMessageBox::Critical);

    QVERIFY(first->cycle.kaydet());
    // After the first desk commits, exactly one note carries 000001.
    QCOMPARE(committed(u"SELECT COUNT(*) FROM SENET_TUTAR WHERE TAKIP_NO = '000001'"_s).toInt(), 1);
}

QTEST_MAIN(tst_server_numbering)
#include "tst_server_numbering.moc"
