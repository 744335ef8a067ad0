// Two desks numbering notes in one company through a Firebird server: each
// its own program instance, with its own connection and counters'
// transaction.

#include "data/FisNoCounters.h"
#include "data/GeneralDefinitions.h"
#include "data/Installation.h"
#include "data/TFrm_DataModule.h"
#include "fb/Query.h"
#include "settings/DatabasePaths.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class tst_server_fisno : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void lateSaveDoesNotMoveTheCounterBack();
    void abandonedFirstProposalLeavesTheCounterFreeForTheOtherDesk();
    void interleavedSavesKeepTheHighestNumber();
    void definitionsKeepACounterNumberedMeanwhile_data();
    void definitionsKeepACounterNumberedMeanwhile();

private:
    std::unique_ptr<TFrm_DataModule> openDesk() const;
    QString committedTakipNo() const;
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

// Every test starts from a null tracking counter, as a fresh company has it.
void tst_server_fisno::init()
{
    auto desk = openDesk();
    fb::Query reset(desk->Tr_Tanim);
    reset.setSql(u"UPDATE TANIMLAR SET TAKIP_NO = NULL"_s);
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

QString tst_server_fisno::committedTakipNo() const
{
    auto reader = openDesk();
    return fb::Query::scalar(reader->Tr_Tanim, u"SELECT TAKIP_NO FROM TANIMLAR"_s).toString();
}

// What a note window does before it shows a new note.
QString tst_server_fisno::propose(TFrm_DataModule &desk)
{
    desk.Tbl_Tanimlar.close();
    desk.Tbl_Tanimlar.open();
    desk.fisNoSelector = FisNoCounters::TakipNo;
    return desk.Fis_No();
}

void tst_server_fisno::lateSaveDoesNotMoveTheCounterBack()
{
    auto first = openDesk();
    auto second = openDesk();
    QCOMPARE(propose(*first), u"000001"_s); // the note window stays open

    // Meanwhile the other desk saves an instalment plan of three notes.
    for (const QString &expected : {u"000001"_s, u"000002"_s, u"000003"_s}) {
        QCOMPARE(propose(*second), expected);
        second->writeBackFisNo(FisNoCounters::TakipNo);
    }
    first->writeBackFisNo(FisNoCounters::TakipNo);

    QCOMPARE(committedTakipNo(), u"000003"_s);
    QCOMPARE(propose(*first), u"000004"_s);
}

void tst_server_fisno::abandonedFirstProposalLeavesTheCounterFreeForTheOtherDesk()
{
    auto first = openDesk();
    auto second = openDesk();
    QCOMPARE(propose(*first), u"000001"_s); // started the counter; the note is cancelled

    // The first desk keeps running; the second one numbers and saves a note.
    QCOMPARE(propose(*second), u"000001"_s);
    second->writeBackFisNo(FisNoCounters::TakipNo);
    QCOMPARE(committedTakipNo(), u"000001"_s);
    QCOMPARE(propose(*first), u"000002"_s);
}

void tst_server_fisno::interleavedSavesKeepTheHighestNumber()
{
    auto first = openDesk();
    auto second = openDesk();
    QCOMPARE(propose(*first), u"000001"_s);
    first->writeBackFisNo(FisNoCounters::TakipNo);
    QCOMPARE(propose(*first), u"000002"_s);  // open on the first desk
    QCOMPARE(propose(*second), u"000002"_s); // the same number on the second
    second->writeBackFisNo(FisNoCounters::TakipNo);
    QCOMPARE(propose(*second), u"000003"_s);
    second->writeBackFisNo(FisNoCounters::TakipNo);
    first->writeBackFisNo(FisNoCounters::TakipNo);

    QCOMPARE(committedTakipNo(), u"000003"_s);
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

    for (int note = 0; note < 2; ++note) {
        propose(*second);
        second->writeBackFisNo(FisNoCounters::TakipNo);
    }
    values.takipNo = typed;
    const QList<GeneralDefinitions::KeptCounter> keptCounters = definitions.save(values);

    QCOMPARE(committedTakipNo(), stored);
    QCOMPARE(keptCounters.size(), kept ? 1 : 0);
    if (kept) {
        QCOMPARE(keptCounters.first().column, u"TAKIP_NO"_s);
        QCOMPARE(keptCounters.first().value, u"000002"_s);
    }
}

QTEST_GUILESS_MAIN(tst_server_fisno)
#include "tst_server_fisno.moc"
