// Two desks numbering notes and collections in one company through a
// Firebird server: each its own program instance, with its own connection
// and counters' transaction.

#include "data/FisNoCounters.h"
#include "data/GeneralDefinitions.h"
#include "data/Installation.h"
#include "data/TFrm_DataModule.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "settings/DatabasePaths.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

class tst_server_fisno : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void lateSaveIsGivenTheNumberAfterTheOtherDesks();
    void abandonedFirstProposalLeavesTheCounterFreeForTheOtherDesk();
    void interleavedSavesGetDistinctNumbers();
    void desksDrawingAtOnceNeverShareANumber_data();
    void desksDrawingAtOnceNeverShareANumber();
    void definitionsKeepACounterNumberedMeanwhile_data();
    void definitionsKeepACounterNumberedMeanwhile();

private:
    std::unique_ptr<TFrm_DataModule> openDesk() const;
    QString committedCounter(const QString &column = u"TAKIP_NO"_s) const;
    static QString propose(TFrm_DataModule &desk);

    QTemporaryDir m_dir;
    QString m_server, m_user, m_password;
    InstallationResult m_installation;
};

void tst_server_fisno::initTestCase()
{
    m_server = qEnvironmentVariable("SENET_TEST_SERVER");
    m_user = qEnvironmentVariable("SENET_TEST_SERVER_USER");
    m_password = qEnvironmentVariable("SENET_TEST_SERVER_PASSWORD");
    QVERIFY2(!m_server.isEmpty(), "SENET_TEST_SERVER is not set: run through CTest");
    QVERIFY(m_dir.isValid());
    m_installation = Installation(m_user, m_password)
                         .create(m_dir.filePath(u"kurulum"_s), {u"SAYAC"_s, u"ALİ"_s, u"gizli"_s});
}

// Every test starts from null counters, as a fresh company has them.
void tst_server_fisno::init()
{
    auto desk = openDesk();
    fb::Query reset(desk->Tr_Tanim);
    reset.setSql(u"UPDATE TANIMLAR SET TAKIP_NO = NULL, TAHSILAT_NO = NULL"_s);
    reset.exec();
    desk->Tr_Tanim.commit();
}

std::unique_ptr<TFrm_DataModule> tst_server_fisno::openDesk() const
{
    auto desk = std::make_unique<TFrm_DataModule>(m_user, m_password);
    desk->openDatabase(DatabasePaths::companyDatabase(m_server + u':' + m_dir.filePath(u"kurulum"_s),
                                                      m_installation.dataYol));
    return desk;
}

QString tst_server_fisno::committedCounter(const QString &column) const
{
    auto reader = openDesk();
    return fb::Query::scalar(reader->Tr_Tanim, u"SELECT "_s + column + u" FROM TANIMLAR"_s).toString();
}

// What a note window does before it shows a new note.
QString tst_server_fisno::propose(TFrm_DataModule &desk)
{
    desk.Tbl_Tanimlar.close();
    desk.Tbl_Tanimlar.open();
    desk.fisNoSelector = FisNoCounters::TakipNo;
    return desk.Fis_No();
}

void tst_server_fisno::lateSaveIsGivenTheNumberAfterTheOtherDesks()
{
    auto first = openDesk();
    auto second = openDesk();
    QCOMPARE(propose(*first), u"000001"_s); // the note window stays open

    // Meanwhile the other desk saves an instalment plan of three notes.
    for (const QString &expected : {u"000001"_s, u"000002"_s, u"000003"_s})
        QCOMPARE(second->drawFisNo(FisNoCounters::TakipNo), expected);
    QCOMPARE(first->drawFisNo(FisNoCounters::TakipNo), u"000004"_s);

    QCOMPARE(committedCounter(), u"000004"_s);
    QCOMPARE(propose(*first), u"000005"_s);
}

void tst_server_fisno::abandonedFirstProposalLeavesTheCounterFreeForTheOtherDesk()
{
    auto first = openDesk();
    auto second = openDesk();
    QCOMPARE(propose(*first), u"000001"_s); // started the counter; the note is cancelled

    // The first desk keeps running; the second one numbers and saves a note.
    QCOMPARE(propose(*second), u"000001"_s);
    QCOMPARE(second->drawFisNo(FisNoCounters::TakipNo), u"000001"_s);
    QCOMPARE(committedCounter(), u"000001"_s);
    QCOMPARE(propose(*first), u"000002"_s);
}

void tst_server_fisno::interleavedSavesGetDistinctNumbers()
{
    auto first = openDesk();
    auto second = openDesk();
    QCOMPARE(propose(*first), u"000001"_s);
    QCOMPARE(first->drawFisNo(FisNoCounters::TakipNo), u"000001"_s);
    QCOMPARE(propose(*first), u"000002"_s);  // open on the first desk
    QCOMPARE(propose(*second), u"000002"_s); // the same proposal on the second
    QCOMPARE(second->drawFisNo(FisNoCounters::TakipNo), u"000002"_s);
    QCOMPARE(propose(*second), u"000003"_s);
    QCOMPARE(second->drawFisNo(FisNoCounters::TakipNo), u"000003"_s);
    QCOMPARE(first->drawFisNo(FisNoCounters::TakipNo), u"000004"_s);

    QCOMPARE(committedCounter(), u"000004"_s);
}

void tst_server_fisno::desksDrawingAtOnceNeverShareANumber_data()
{
    QTest::addColumn<int>("selector");
    QTest::addColumn<QString>("column");
    QTest::newRow("notes") << int(FisNoCounters::TakipNo) << u"TAKIP_NO"_s;
    QTest::newRow("collections") << int(FisNoCounters::TahsilatNo) << u"TAHSILAT_NO"_s;
}

// Three desks save as fast as they can, each on a thread of its own: every
// number is given once, the counter ends at the last, and the desks meet
// each other's lock without a failed save.
void tst_server_fisno::desksDrawingAtOnceNeverShareANumber()
{
    QFETCH(int, selector);
    QFETCH(QString, column);
    constexpr int desks = 3;
    constexpr int savesEach = 25;
    std::vector<QStringList> drawn(desks);
    std::vector<QString> failures(desks);
    int conflictsMet = 0;
    {
        std::vector<std::thread> threads;
        std::atomic_int ready = 0;
        std::mutex counting;
        for (int desk = 0; desk < desks; ++desk) {
            threads.emplace_back([&, desk] {
                try {
                    auto module = openDesk();
                    module->Tbl_Tanimlar.open();
                    ++ready;
                    while (ready < desks)
                        std::this_thread::yield();
                    for (int save = 0; save < savesEach; ++save)
                        drawn[desk] << module->drawFisNo(selector);
                    const std::lock_guard lock(counting);
                    conflictsMet += module->fisNoCounters().lockConflictsMet();
                } catch (const fb::Error &error) {
                    ++ready;
                    failures[desk] = error.message();
                }
            });
        }
        for (std::thread &thread : threads)
            thread.join();
    }
    QSet<QString> distinct;
    for (int desk = 0; desk < desks; ++desk) {
        QVERIFY2(failures[desk].isEmpty(), qPrintable(failures[desk]));
        QCOMPARE(drawn[desk].size(), savesEach);
        for (const QString &number : std::as_const(drawn[desk]))
            distinct.insert(number);
    }
    QCOMPARE(distinct.size(), desks * savesEach);
    QCOMPARE(committedCounter(column), u"%1"_s.arg(desks * savesEach, 6, 10, QChar(u'0')));
    qInfo("lock conflicts met and waited out: %d", conflictsMet);
}

void tst_server_fisno::definitionsKeepACounterNumberedMeanwhile_data()
{
    QTest::addColumn<QString>("typed"); // TAKIP_NO typed on the first desk
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("kept");

    QTest::newRow("typed behind the other desk") << u"000001"_s << u"000002"_s << true;
    QTest::newRow("typed beyond the other desk") << u"000100"_s << u"000100"_s << false;
    QTest::newRow("left as read") << u"000000"_s << u"000002"_s << false;
}

// "Genel Tanımlar" open on one desk while the other numbers two notes.
void tst_server_fisno::definitionsKeepACounterNumberedMeanwhile()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, kept);
    auto first = openDesk();
    auto second = openDesk();
    QCOMPARE(propose(*second), u"000001"_s); // starts the counter at 000000
    GeneralDefinitions definitions(first->Tbl_Tanimlar);
    GeneralDefinitions::Values values = definitions.read();
    QCOMPARE(values.takipNo, u"000000"_s);

    for (int note = 0; note < 2; ++note)
        second->drawFisNo(FisNoCounters::TakipNo);
    values.takipNo = typed;
    const QList<GeneralDefinitions::KeptCounter> keptCounters = definitions.save(values);

    QCOMPARE(committedCounter(), stored);
    QCOMPARE(keptCounters.size(), kept ? 1 : 0);
    if (kept) {
        QCOMPARE(keptCounters.first().column, u"TAKIP_NO"_s);
        QCOMPARE(keptCounters.first().value, u"000002"_s);
    }
}

QTEST_GUILESS_MAIN(tst_server_fisno)
#include "tst_server_fisno.moc"
