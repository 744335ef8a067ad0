/*
 * Tests the FisNo counters of the company module. Covered are the increment and comparison
 * functions, proposing a number with Fis_No, drawing one with drawFisNo, and taking one with
 * takeFisNo and giving it back with giveBackFisNo. Both counters, TAKIP_NO and TAHSILAT_NO, are
 * columns of the single TANIMLAR row. The Company fixture writes them through a committed
 * connection of its own, acting as another desk, and reads them back the same way. A proposal
 * rereads the counters and stores its number nowhere, except that a null counter is first set to
 * 000000 and committed; a draw steps the counter as it stands in the database at that moment and
 * commits it.
 */
#include "CommittedReads.h"
#include "data/DatabaseSchema.h"
#include "data/FisNoCounters.h"
#include "data/FisNoIncrement.h"
#include "data/TFrm_DataModule.h"

#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QString user = u"SYSDBA"_s;
const QString password = u"test"_s;

// A company database of its own for one test, with the module attached the
// way the login leaves it and a second connection that sees only what was
// committed.
class Company
{
public:
    Company()
    {
        path = dir.filePath(u"DATA.FDB"_s);
        DatabaseSchema::createCompanyFile({path, user, password});
        module = std::make_unique<TFrm_DataModule>(user, password);
        module->openDatabase(path);
    }

    // Runs one statement in a connection of its own and commits it.
    void execCommitted(const QString &sql, const QVariantHash &params = {}) const
    {
        fb::Database other;
        other.setParams({path, user, password});
        other.open();
        fb::Transaction transaction(other);
        fb::Query query(transaction);
        query.setSql(sql);
        for (auto it = params.begin(); it != params.end(); ++it)
            query.setParam(it.key(), it.value());
        query.exec();
        transaction.commit();
    }

    void setCommittedCounter(const QString &column, const QVariant &value) const
    {
        execCommitted(u"UPDATE TANIMLAR SET "_s + column + u" = :V"_s, {{u"V"_s, value}});
    }

    // What another program instance would read now.
    QVariant committed(const QString &sql) const
    {
        return CommittedReads::scalar({path, user, password}, sql);
    }

    QVariant committedCounter(const QString &column) const
    {
        return committed(u"SELECT "_s + column + u" FROM TANIMLAR"_s);
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TFrm_DataModule> module;
};

QString counterColumn(int selector)
{
    // Any selector other than TakipNo maps to TAHSILAT_NO; it is only called with the two counter
    // selectors.
    return selector == FisNoCounters::TakipNo ? u"TAKIP_NO"_s : u"TAHSILAT_NO"_s;
}

// The caller's side of a new row: read the committed counters, then propose.
QString propose(TFrm_DataModule &module, int selector)
{
    // Reopening rereads the committed counters before proposing, as a window does for a new row.
    // Fis_No takes its counter from fisNoSelector, so that must be set first.
    module.Tbl_Tanimlar.close();
    module.Tbl_Tanimlar.open();
    module.fisNoSelector = selector;
    return module.Fis_No();
}

void addCounterSelectors()
{
    QTest::addColumn<int>("selector");
    QTest::newRow("TAKIP_NO") << int(FisNoCounters::TakipNo);
    QTest::newRow("TAHSILAT_NO") << int(FisNoCounters::TahsilatNo);
}

} // namespace

class TestFisNo : public QObject
{
    Q_OBJECT

private slots:
    void increment_data();
    void increment();
    void beyond_data();
    void beyond();

    void freshCounterStartsAtZero_data() { addCounterSelectors(); }
    void freshCounterStartsAtZero();
    void abandonedProposalIsProposedAgain_data() { addCounterSelectors(); }
    void abandonedProposalIsProposedAgain();
    void instalmentsGetConsecutiveNumbers();
    void countersAreIndependent();
    void counterWraps_data();
    void counterWraps();
    void emptyCounterStaysEmpty();
    void otherSelectorChangesNothing_data();
    void otherSelectorChangesNothing();
    void emptyTableGetsItsRow_data();
    void emptyTableGetsItsRow();
    void drawTakesTheCounterAsItIsNow_data();
    void drawTakesTheCounterAsItIsNow();
    void numberGivenBackUnlessDrawnSince_data();
    void numberGivenBackUnlessDrawnSince();
    void drawWaitsForAnotherDesksShortLock();
    void drawGivesUpOnALongLockWithATurkishMessage();
    void abandonedInitialisationHoldsNoLock();
    void failedInitialisationLeavesCountersBrowsing();
};

void TestFisNo::increment_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // Digits and capitals A to Z step in place and wrap with a carry to the next such character on
    // the left: 9 becomes 0 and Z becomes A. The hyphen, the blank, lower case and the Turkish
    // capital are skipped and kept. For example, in AZ9 the 9 wraps to 0, the Z wraps to A and the
    // A steps to B, giving BA0. A carry out of the leftmost place is dropped, so 999999 becomes
    // 000000, and abz or an empty string stays unchanged.
    QTest::newRow("digit") << u"000000"_s << u"000001"_s;
    QTest::newRow("carry over digits") << u"000099"_s << u"000100"_s;
    QTest::newRow("carry into letter") << u"A99"_s << u"B00"_s;
    QTest::newRow("Z wraps with carry") << u"AZ9"_s << u"BA0"_s;
    QTest::newRow("Z carries into digit") << u"000Z"_s << u"001A"_s;
    QTest::newRow("prefix kept") << u"T-0001"_s << u"T-0002"_s;
    QTest::newRow("all nines wrap") << u"999999"_s << u"000000"_s;
    QTest::newRow("carry passes hyphen") << u"12-99"_s << u"13-00"_s;
    QTest::newRow("carry passes hyphen and Z") << u"A-Z9"_s << u"B-A0"_s;
    QTest::newRow("lower case passed over") << u"abz"_s << u"abz"_s;
    QTest::newRow("empty") << u""_s << u""_s;
    QTest::newRow("blank passed over") << u"9 9"_s << u"0 0"_s;
    QTest::newRow("Turkish capital passed over") << u"\u015E9"_s << u"\u015E0"_s;
    QTest::newRow("Y steps to Z") << u"Y"_s << u"Z"_s;
    QTest::newRow("8 steps to 9") << u"18"_s << u"19"_s;
}

void TestFisNo::increment()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QCOMPARE(incrementFisNo(before), after);
}

void TestFisNo::beyond_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("expected");
    // isFisNoBeyond is expected true when the candidate is ahead of the stored number in the same
    // pattern: same length, same skipped characters in the same places, and the highest differing
    // place larger. A digit against a letter, a wrap from 999999 to 000000, or an empty pair all
    // give false.
    QTest::newRow("next digit") << u"000011"_s << u"000010"_s << true;
    QTest::newRow("same") << u"000011"_s << u"000011"_s << false;
    QTest::newRow("behind") << u"000011"_s << u"000013"_s << false;
    QTest::newRow("higher place decides") << u"000100"_s << u"000099"_s << true;
    QTest::newRow("letters") << u"B00"_s << u"A99"_s << true;
    QTest::newRow("letters behind") << u"B00"_s << u"B05"_s << false;
    QTest::newRow("prefix kept") << u"T-0002"_s << u"T-0001"_s << true;
    QTest::newRow("higher letter in front") << u"T-0002"_s << u"U-0001"_s << false;
    QTest::newRow("other passed-over character") << u"T-0002"_s << u"T/0001"_s << false;
    QTest::newRow("digit against letter") << u"1"_s << u"A"_s << false;
    QTest::newRow("other length") << u"000011"_s << u"00010"_s << false;
    QTest::newRow("wrapped") << u"000000"_s << u"999999"_s << false;
    QTest::newRow("empty") << u""_s << u""_s << false;
    QTest::newRow("lower case passed over") << u"a2"_s << u"a1"_s << true;
    QTest::newRow("lower case differs") << u"b2"_s << u"a1"_s << false;
}

void TestFisNo::beyond()
{
    QFETCH(QString, candidate);
    QFETCH(QString, stored);
    QFETCH(bool, expected);
    QCOMPARE(isFisNoBeyond(candidate, stored), expected);
}

void TestFisNo::freshCounterStartsAtZero()
{
    QFETCH(int, selector);
    const QString column = counterColumn(selector);
    Company company;
    TFrm_DataModule &module = *company.module;
    // A null counter: the first proposal commits 000000 at once and proposes 000001 without
    // storing it. The draw then stores 000001 and leaves the dataset open in Browse.
    QVERIFY(company.committedCounter(column).isNull());

    QCOMPARE(propose(module, selector), u"000001"_s);
    // The initialisation is committed at once; the proposal is not.
    QCOMPARE(module.Tbl_Tanimlar.text(column), u"000000"_s);
    QCOMPARE(company.committedCounter(column).toString(), u"000000"_s);

    QCOMPARE(module.drawFisNo(selector), u"000001"_s);
    QCOMPARE(company.committedCounter(column).toString(), u"000001"_s);
    QVERIFY(module.Tbl_Tanimlar.isOpen());
    QCOMPARE(module.Tbl_Tanimlar.state(), fb::Dataset::State::Browse);
    QCOMPARE(module.Tbl_Tanimlar.text(column), u"000001"_s);
}

void TestFisNo::abandonedProposalIsProposedAgain()
{
    QFETCH(int, selector);
    const QString column = counterColumn(selector);
    Company company;
    company.setCommittedCounter(column, u"000041"_s);
    TFrm_DataModule &module = *company.module;

    // Both proposals from 000041 give 000042, since a proposal stores nothing.
    QCOMPARE(propose(module, selector), u"000042"_s);
    QCOMPARE(propose(module, selector), u"000042"_s);
    QCOMPARE(module.Tbl_Tanimlar.text(column), u"000041"_s);
    QCOMPARE(company.committedCounter(column).toString(), u"000041"_s);
}

void TestFisNo::instalmentsGetConsecutiveNumbers()
{
    Company company;
    company.setCommittedCounter(u"TAKIP_NO"_s, u"000010"_s);
    TFrm_DataModule &module = *company.module;

    QStringList numbers;
    // Each draw commits its own number, so three instalments from 000010 get 000011 to 000013 and
    // the counter ends on the last one.
    for (int instalment = 0; instalment < 3; ++instalment)
        numbers << module.drawFisNo(FisNoCounters::TakipNo);
    QCOMPARE(numbers, QStringList({u"000011"_s, u"000012"_s, u"000013"_s}));
    QCOMPARE(company.committedCounter(u"TAKIP_NO"_s).toString(), u"000013"_s);
}

void TestFisNo::countersAreIndependent()
{
    Company company;
    company.setCommittedCounter(u"TAKIP_NO"_s, u"000100"_s);
    company.setCommittedCounter(u"TAHSILAT_NO"_s, u"T-0007"_s);
    TFrm_DataModule &module = *company.module;

    // The TAKIP_NO proposal stores nothing, while the TAHSILAT_NO draw from T-0007 commits T-0008
    // and leaves TAKIP_NO at 000100.
    QCOMPARE(propose(module, FisNoCounters::TakipNo), u"000101"_s);
    QCOMPARE(module.drawFisNo(FisNoCounters::TahsilatNo), u"T-0008"_s);

    QCOMPARE(company.committedCounter(u"TAHSILAT_NO"_s).toString(), u"T-0008"_s);
    QCOMPARE(company.committedCounter(u"TAKIP_NO"_s).toString(), u"000100"_s);
}

void TestFisNo::counterWraps_data()
{
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("99") << u"99"_s << u"00"_s;
    QTest::newRow("ZZ") << u"ZZ"_s << u"AA"_s;
    QTest::newRow("999999") << u"999999"_s << u"000000"_s;
}

void TestFisNo::counterWraps()
{
    QFETCH(QString, counter);
    QFETCH(QString, proposal);
    Company company;
    company.setCommittedCounter(u"TAKIP_NO"_s, counter);
    TFrm_DataModule &module = *company.module;

    // The proposal and the draw both wrap with the leftmost carry dropped: 99 gives 00, ZZ gives
    // AA.
    QCOMPARE(propose(module, FisNoCounters::TakipNo), proposal);
    QCOMPARE(module.drawFisNo(FisNoCounters::TakipNo), proposal);
    QCOMPARE(company.committedCounter(u"TAKIP_NO"_s).toString(), proposal);
}

void TestFisNo::emptyCounterStaysEmpty()
{
    Company company;
    company.setCommittedCounter(u"TAKIP_NO"_s, u""_s);
    TFrm_DataModule &module = *company.module;

    // An empty string has no place to step, so every proposal and draw gives empty text and the
    // stored value never changes.
    for (int note = 0; note < 3; ++note) {
        QCOMPARE(propose(module, FisNoCounters::TakipNo), u""_s);
        QCOMPARE(module.drawFisNo(FisNoCounters::TakipNo), u""_s);
    }
    const QVariant stored = company.committedCounter(u"TAKIP_NO"_s);
    QVERIFY(!stored.isNull()); // empty text is not a null counter: no restart at 000000
    QCOMPARE(stored.toString(), u""_s);
}

void TestFisNo::otherSelectorChangesNothing_data()
{
    QTest::addColumn<int>("selector");
    QTest::newRow("0") << 0;
    QTest::newRow("3") << 3;
}

void TestFisNo::otherSelectorChangesNothing()
{
    QFETCH(int, selector);
    Company company;
    TFrm_DataModule &module = *company.module;
    company.setCommittedCounter(u"TAHSILAT_NO"_s, u"000005"_s);

    // Selectors 0 and 3 name no counter. Proposal and draw return empty text, nothing is written,
    // and even the null TAKIP_NO is not set up.
    QCOMPARE(propose(module, selector), u""_s);
    QCOMPARE(module.drawFisNo(selector), u""_s);
    QCOMPARE(module.Tbl_Tanimlar.state(), fb::Dataset::State::Browse);
    QVERIFY(company.committedCounter(u"TAKIP_NO"_s).isNull()); // a null counter is left alone
    QCOMPARE(company.committedCounter(u"TAHSILAT_NO"_s).toString(), u"000005"_s);
}

void TestFisNo::emptyTableGetsItsRow_data()
{
    QTest::addColumn<bool>("proposedFirst");
    QTest::newRow("proposed, then drawn") << true;
    QTest::newRow("drawn at once") << false;
}

void TestFisNo::emptyTableGetsItsRow()
{
    QFETCH(bool, proposedFirst);
    Company company;
    // TANIMLAR has no row at all before the module touches it.
    company.execCommitted(u"DELETE FROM TANIMLAR"_s);
    TFrm_DataModule &module = *company.module;

    // The proposal path commits a new row set to 000000 and a direct draw inserts one too. Either
    // way exactly one row results.
    if (proposedFirst) {
        QCOMPARE(propose(module, FisNoCounters::TakipNo), u"000001"_s);
        QCOMPARE(company.committedCounter(u"TAKIP_NO"_s).toString(), u"000000"_s);
    }
    QCOMPARE(module.drawFisNo(FisNoCounters::TakipNo), u"000001"_s);
    QCOMPARE(module.Tbl_Tanimlar.recordCount(), 1);
    QVERIFY(module.Tbl_Tanimlar.integer(u"ID"_s) > 0); // drawn from GEN_TANIMLAR_ID
    QCOMPARE(company.committed(u"SELECT COUNT(*) FROM TANIMLAR"_s).toInt(), 1);
    QCOMPARE(company.committedCounter(u"TAKIP_NO"_s).toString(), u"000001"_s);

    // The other counter now lives in the same row.
    QCOMPARE(module.drawFisNo(FisNoCounters::TahsilatNo), u"000001"_s);
    QCOMPARE(company.committed(u"SELECT COUNT(*) FROM TANIMLAR"_s).toInt(), 1);
    QCOMPARE(company.committedCounter(u"TAHSILAT_NO"_s).toString(), u"000001"_s);
}

void TestFisNo::drawTakesTheCounterAsItIsNow_data()
{
    QTest::addColumn<QString>("read");
    QTest::addColumn<QVariant>("storedElsewhere");
    QTest::addColumn<QString>("drawn");

    // The drawn number is the value stored at draw time plus one, whatever was read. 000500 gives
    // 000501, a lower 000005 set by hand gives 000006, a new pattern T-0001 gives T-0002, and a
    // cleared counter restarts so the draw gives 000001.
    QTest::newRow("nobody else drew") << u"000020"_s << QVariant(u"000020"_s) << u"000021"_s;
    QTest::newRow("the proposal drawn elsewhere") << u"000020"_s << QVariant(u"000021"_s) << u"000022"_s;
    QTest::newRow("moved far on") << u"000020"_s << QVariant(u"000500"_s) << u"000501"_s;
    QTest::newRow("letters moved on") << u"A99"_s << QVariant(u"B05"_s) << u"B06"_s;
    QTest::newRow("set back by hand") << u"000020"_s << QVariant(u"000005"_s) << u"000006"_s;
    QTest::newRow("another pattern set") << u"000020"_s << QVariant(u"T-0001"_s) << u"T-0002"_s;
    QTest::newRow("cleared") << u"000020"_s << QVariant() << u"000001"_s;
}

// The window proposed from the counter it read; another desk or the
// definitions window moved the counter before the row was saved.
void TestFisNo::drawTakesTheCounterAsItIsNow()
{
    QFETCH(QString, read);
    QFETCH(QVariant, storedElsewhere);
    QFETCH(QString, drawn);
    Company company;
    company.setCommittedCounter(u"TAKIP_NO"_s, read);
    TFrm_DataModule &module = *company.module;

    // The proposal comes from the value read; the committed value is then changed before the draw.
    QCOMPARE(propose(module, FisNoCounters::TakipNo), incrementFisNo(read));
    company.setCommittedCounter(u"TAKIP_NO"_s, storedElsewhere);
    QCOMPARE(module.drawFisNo(FisNoCounters::TakipNo), drawn);
    QCOMPARE(company.committedCounter(u"TAKIP_NO"_s).toString(), drawn);
    QCOMPARE(module.Tbl_Tanimlar.text(u"TAKIP_NO"_s), drawn);
}

void TestFisNo::numberGivenBackUnlessDrawnSince_data()
{
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<bool>("drawnElsewhereSince");
    QTest::addColumn<QVariant>("after");
    // A take from 000010 gives 000011, and with nothing drawn since, giving it back restores
    // 000010. If another desk has moved the counter to 000012, one past the taken number,
    // give-back leaves 000012. A null counter goes back to null.
    QTest::newRow("nobody drew since") << QVariant(u"000010"_s) << false << QVariant(u"000010"_s);
    QTest::newRow("a null counter") << QVariant() << false << QVariant();
    QTest::newRow("another desk drew since") << QVariant(u"000010"_s) << true << QVariant(u"000012"_s);
}

// The row a number was taken for could not be stored.
void TestFisNo::numberGivenBackUnlessDrawnSince()
{
    QFETCH(QVariant, before);
    QFETCH(bool, drawnElsewhereSince);
    QFETCH(QVariant, after);
    Company company;
    company.setCommittedCounter(u"TAKIP_NO"_s, before);
    TFrm_DataModule &module = *company.module;

    // Drawn keeps the counter as it was before the take, null kept as null, together with the
    // number taken.
    const FisNoCounters::Drawn drawn = module.takeFisNo(FisNoCounters::TakipNo);
    QCOMPARE(drawn.before.isNull(), before.isNull());
    QCOMPARE(drawn.before.toString(), before.toString());
    if (drawnElsewhereSince)
        company.setCommittedCounter(u"TAKIP_NO"_s, incrementFisNo(drawn.number));
    module.giveBackFisNo(FisNoCounters::TakipNo, drawn);
    const QVariant counter = company.committedCounter(u"TAKIP_NO"_s);
    QCOMPARE(counter.isNull(), after.isNull());
    QCOMPARE(counter.toString(), after.toString());
}

void TestFisNo::drawWaitsForAnotherDesksShortLock()
{
    Company company;
    company.setCommittedCounter(u"TAKIP_NO"_s, u"000030"_s);
    TFrm_DataModule &module = *company.module;
    QCOMPARE(propose(module, FisNoCounters::TakipNo), u"000031"_s);

    // Another desk draws a number of its own: it holds the row for a moment.
    fb::Database other;
    other.setParams({company.path, user, password});
    other.open();
    fb::Transaction otherDraw(other);
    fb::Query holder(otherDraw);
    holder.setSql(u"UPDATE TANIMLAR SET TAKIP_NO = '000031'"_s);
    holder.exec();
    // The lambda holds otherDraw by reference; join is reached on every path before otherDraw goes
    // out of scope.
    std::thread commitsSoon([&otherDraw] {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        otherDraw.commit();
    });

    QString drawn;
    try {
        drawn = module.drawFisNo(FisNoCounters::TakipNo);
    } catch (...) {
        commitsSoon.join();
        throw;
    }
    commitsSoon.join();
    QCOMPARE(drawn, u"000032"_s);
    // A positive count shows the draw really met the lock rather than starting after the commit.
    QVERIFY(module.fisNoCounters().lockConflictsMet() > 0);
    QCOMPARE(company.committedCounter(u"TAKIP_NO"_s).toString(), u"000032"_s);
}

void TestFisNo::drawGivesUpOnALongLockWithATurkishMessage()
{
    Company company;
    company.setCommittedCounter(u"TAKIP_NO"_s, u"000030"_s);
    TFrm_DataModule &module = *company.module;
    module.Tbl_Tanimlar.open();

    // Another instance holds the row with an uncommitted change.
    fb::Database other;
    other.setParams({company.path, user, password});
    other.open();
    fb::Transaction otherTransaction(other);
    fb::Query holder(otherTransaction);
    // Updating any column locks the whole row, counters included; this transaction stays open
    // throughout the draw.
    holder.setSql(u"UPDATE TANIMLAR SET PARA_BIRIMI = 'USD'"_s);
    holder.exec();

    try {
        module.drawFisNo(FisNoCounters::TakipNo);
        QFAIL("the counter row is held by another connection");
    } catch (const fb::Error &error) {
        // When the lock is not released, the draw gives up with this message in an fb::Error whose
        // isLockConflict is false, and the dataset is back in Browse.
        QVERIFY2(error.message().startsWith(u"Numara sayacı şu anda başka bir masada kullanılıyor"_s),
                 qPrintable(error.message()));
        QVERIFY(!error.isLockConflict()); // said in full; no other explanation put before it
    }
    QCOMPARE(module.Tbl_Tanimlar.state(), fb::Dataset::State::Browse);
    otherTransaction.rollback();
    // After the holder rolls back, the counter is still 000030 and the next draw gives 000031.
    QCOMPARE(company.committedCounter(u"TAKIP_NO"_s).toString(), u"000030"_s);
    QCOMPARE(module.drawFisNo(FisNoCounters::TakipNo), u"000031"_s);
}

void TestFisNo::abandonedInitialisationHoldsNoLock()
{
    // The null counter's 000000 is committed during the proposal, so no uncommitted write of this
    // module holds the row afterwards.
    Company company;
    TFrm_DataModule &module = *company.module;
    QCOMPARE(propose(module, FisNoCounters::TakipNo), u"000001"_s); // and the note is never saved

    // Another desk's write of the counters does not meet a lock (nowait).
    company.setCommittedCounter(u"TAKIP_NO"_s, u"000007"_s);
    QCOMPARE(propose(module, FisNoCounters::TakipNo), u"000008"_s);
}

void TestFisNo::failedInitialisationLeavesCountersBrowsing()
{
    Company company;
    TFrm_DataModule &module = *company.module;
    module.Tbl_Tanimlar.open();

    // Another instance holds the row with an uncommitted change.
    fb::Database other;
    other.setParams({company.path, user, password});
    other.open();
    fb::Transaction otherTransaction(other);
    fb::Query holder(otherTransaction);
    holder.setSql(u"UPDATE TANIMLAR SET PARA_BIRIMI = 'USD'"_s);
    holder.exec();

    // With a null counter the proposal must write its 000000. With the row held, this fails with a
    // lock-conflict error, unlike the draw's own message, and the dataset returns to Browse with
    // the counter still null.
    module.fisNoSelector = FisNoCounters::TakipNo;
    try {
        module.Fis_No();
        QFAIL("the counter row is locked by another connection");
    } catch (const fb::Error &error) {
        QVERIFY(error.isLockConflict());
        QVERIFY(!error.message().isEmpty());
    }
    QCOMPARE(module.Tbl_Tanimlar.state(), fb::Dataset::State::Browse);
    QVERIFY(module.Tbl_Tanimlar.isNull(u"TAKIP_NO"_s));

    otherTransaction.rollback();
    // Once the holder rolls back, the same proposal sets the counter up and proposes 000001.
    QCOMPARE(propose(module, FisNoCounters::TakipNo), u"000001"_s);
}

QTEST_GUILESS_MAIN(TestFisNo)
#include "tst_fisno.moc"
