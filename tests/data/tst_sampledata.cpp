/*
 * Tests that the sample-data generator fills an empty company database with the requested counts
 * of debtors, notes and collections, repeatably for a given seed. It also checks that numbering,
 * links, dates, amounts and formats are consistent, and that bad input is refused without writing
 * anything. initTestCase fills one database with seed 7, which the read-only tests share. Tests
 * that need their own contents or changes build a fresh CompanyDatabase. CompanyDatabase opens a
 * new transaction for every query, so each read sees what earlier commits left.
 */
#include "data/DatabaseSchema.h"
#include "data/SampleData.h"
#include "data/SetupError.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A fixed day is passed to every fill, so generated dates do not depend on the clock and tests can
// bound them against it.
const QDate today(2024, 6, 15);
// Tables compared by dump(), in this order; SENET_AYAR is not among them and is checked by its own
// tests.
const QStringList tables{u"BORCLU"_s, u"SENET_BORCLU"_s, u"SENET_TUTAR"_s, u"SENET_TAHSILAT"_s, u"TANIMLAR"_s};

// The counts are fixed and only the seed varies, so two calls with the same seed must give equal
// dumps.
SampleDataSize smallSize(quint64 seed)
{
    SampleDataSize size;
    size.debtors = 50;
    size.notes = 400;
    size.collections = 120;
    size.seed = seed;
    return size;
}

// An empty company database in a temporary folder.
class CompanyDatabase
{
public:
    // m_dir is declared before m_database, so the temporary folder already exists when its path is
    // handed to the database here.
    CompanyDatabase()
    {
        m_database.setParams({m_dir.filePath(u"data.fdb"_s), u"SYSDBA"_s, u"test"_s});
        m_database.create();
        DatabaseSchema::createCompany(m_database);
    }

    fb::Database &database() { return m_database; }

    SampleDataResult fill(const SampleDataSize &size)
    {
        return SampleData(m_database).fill(size, today);
    }

    // Reads one value in a transaction of its own that ends when the call returns.
    QVariant scalar(const QString &sql)
    {
        fb::Transaction transaction(m_database);
        return fb::Query::scalar(transaction, sql);
    }

    // NULL becomes the text "<null>" so tests can tell a missing value from an empty string.
    QList<QStringList> rows(const QString &sql)
    {
        fb::Transaction transaction(m_database);
        fb::Query query(transaction);
        query.setSql(sql);
        query.exec();
        QList<QStringList> rows;
        while (query.next()) {
            QStringList row;
            for (int i = 0; i < query.fields().size(); ++i)
                row += query.value(i).isNull() ? u"<null>"_s : query.value(i).toString();
            rows += row;
        }
        return rows;
    }

    // ORDER BY ID makes the text independent of storage order, so dumps of two databases compare
    // line by line.
    QString dump()
    {
        QString text;
        for (const QString &table : tables) {
            for (const QStringList &row : rows(u"SELECT * FROM %1 ORDER BY ID"_s.arg(table)))
                text += table + u": "_s + row.join(u'|') + u'\n';
        }
        return text;
    }

private:
    QTemporaryDir m_dir;
    fb::Database m_database;
};

// Checks the eleven-digit shape with no leading zero, then two check digits. For 12345678950, the
// odd positions sum to 25 and the even ones to 20. 25×7−20 = 155 gives 5, the tenth digit, and the
// first ten digits sum to 50, which gives 0, the eleventh.
bool validIdentityNumber(const QString &text)
{
    static const QRegularExpression shape(u"^[1-9][0-9]{10}$"_s);
    if (!shape.match(text).hasMatch())
        return false;
    int d[11];
    for (int i = 0; i < 11; ++i)
        d[i] = text.at(i).digitValue();
    const int tenth = ((d[0] + d[2] + d[4] + d[6] + d[8]) * 7 - (d[1] + d[3] + d[5] + d[7])) % 10;
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += d[i];
    // C++ % keeps the sign, so a negative difference is shifted back. Odd sum 1 and even sum 36
    // give 7−36 = −29, then −9 % 10 = −9, and (−9+10) % 10 = 1.
    return (tenth + 10) % 10 == d[9] && sum % 10 == d[10];
}

} // namespace

class TestSampleData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sameSeedGivesTheSameRows();
    void otherSeedGivesOtherRows();
    void writesTheRequestedCounts();
    void countersHoldTheLastNumbers();
    void numbersAreConsecutiveInRecordOrder();
    void everyRowBelongsToAnExistingDebtor();
    void someDebtorsHaveNoNotes();
    void namesUseTurkishLetters();
    void debtorsFromCardsRepeatTheirCard();
    void contactDataHasTheProgramsForms();
    void notesArePlausible();
    void eachDebtorsLastSeriesIsSelectedForPrinting();
    void emptyNoteSettingsGetSampleValues();
    void noteSettingsSetByTheUserAreKept();
    void refusesADatabaseThatHoldsData();
    void refusesNotesWithoutDebtors();
    void emptySizeWritesNothing();

private:
    std::unique_ptr<CompanyDatabase> m_filled;
};

void TestSampleData::initTestCase()
{
    // Seed 7 is the reference that sameSeedGivesTheSameRows and otherSeedGivesOtherRows compare
    // against.
    m_filled = std::make_unique<CompanyDatabase>();
    m_filled->fill(smallSize(7));
}

void TestSampleData::sameSeedGivesTheSameRows()
{
    CompanyDatabase again;
    again.fill(smallSize(7));
    QCOMPARE(again.dump(), m_filled->dump());
}

void TestSampleData::otherSeedGivesOtherRows()
{
    CompanyDatabase other;
    other.fill(smallSize(8));
    QVERIFY(other.dump() != m_filled->dump());
}

void TestSampleData::writesTheRequestedCounts()
{
    CompanyDatabase db;
    const SampleDataResult result = db.fill(smallSize(3));
    QCOMPARE(result.debtors, 50);
    // 50 debtors yield 5 cards: SENET_BORCLU holds the debtors and BORCLU the cards, as the counts
    // below show.
    QCOMPARE(result.cards, 5);
    QCOMPARE(result.notes, 400);
    QCOMPARE(result.collections, 120);
    QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM SENET_BORCLU"_s).toInt(), 50);
    QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM BORCLU"_s).toInt(), 5);
    QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM SENET_TUTAR"_s).toInt(), 400);
    QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM SENET_TAHSILAT"_s).toInt(), 120);
}

void TestSampleData::emptyNoteSettingsGetSampleValues()
{
    const QList<QStringList> settings =
        m_filled->rows(u"SELECT SENEDIM, EMRUHAVALE, ODEYECEGIM, BEDEL, MAHKEME, KABUL FROM SENET_AYAR"_s);
    // An untouched settings row gets these fixed wording pieces and court city.
    QCOMPARE(settings, (QList<QStringList>{{u"in"_s, u"sine"_s, u"m"_s, u"malen"_s, u"İSTANBUL"_s, u"m"_s}}));
    QVERIFY(!m_filled->scalar(u"SELECT FIRMA FROM SENET_AYAR"_s).toString().isEmpty());
    // The sample company prints order notes, the wording every template had first.
    QVERIFY(m_filled->scalar(u"SELECT SENET_SEKLI FROM SENET_AYAR"_s).isNull());
}

void TestSampleData::noteSettingsSetByTheUserAreKept()
{
    // Setting one column beforehand makes the row count as user-owned. Fill then leaves every
    // column of it alone, so FIRMA and SENEDIM stay NULL.
    CompanyDatabase db;
    {
        fb::Transaction transaction(db.database());
        fb::Query update(transaction);
        update.setSql(u"UPDATE SENET_AYAR SET MAHKEME = 'ANKARA'"_s);
        update.exec();
        transaction.commit();
    }
    db.fill(smallSize(3));
    const QList<QStringList> settings = db.rows(u"SELECT FIRMA, MAHKEME, SENEDIM FROM SENET_AYAR"_s);
    QCOMPARE(settings, (QList<QStringList>{{u"<null>"_s, u"ANKARA"_s, u"<null>"_s}}));
}

void TestSampleData::countersHoldTheLastNumbers()
{
    // Counters are six-digit, zero-padded text: 400 notes leave "000400", matching the highest
    // number stored.
    QCOMPARE(m_filled->scalar(u"SELECT TAKIP_NO FROM TANIMLAR"_s).toString(), u"000400"_s);
    QCOMPARE(m_filled->scalar(u"SELECT MAX(TAKIP_NO) FROM SENET_TUTAR"_s).toString(), u"000400"_s);
    QCOMPARE(m_filled->scalar(u"SELECT TAHSILAT_NO FROM TANIMLAR"_s).toString(), u"000120"_s);
    QCOMPARE(m_filled->scalar(u"SELECT MAX(TAHSILAT_NO) FROM SENET_TAHSILAT"_s).toString(), u"000120"_s);
    // Generators stand on the last key, so the program's next row follows.
    QCOMPARE(m_filled->scalar(u"SELECT GEN_ID(GEN_SENET_TUTAR_ID, 0) - MAX(ID) FROM SENET_TUTAR"_s).toInt(), 0);
    QCOMPARE(m_filled->scalar(u"SELECT GEN_ID(GEN_SENET_BORCLU_ID, 0) - MAX(ID) FROM SENET_BORCLU"_s).toInt(), 0);
}

// Tracking numbers run 000001.. in key order, and so do record dates: the
// numbers were issued as the notes were recorded. The same for collections.
void TestSampleData::numbersAreConsecutiveInRecordOrder()
{
    const QList<QStringList> notes = m_filled->rows(
        u"SELECT TAKIP_NO, KAYIT_TARIHI FROM SENET_TUTAR ORDER BY ID"_s);
    QDate previous;
    for (int i = 0; i < notes.size(); ++i) {
        // i = 0 gives "000001": width 6, base 10, padded with '0'.
        QCOMPARE(notes.at(i).at(0), u"%1"_s.arg(i + 1, 6, 10, QChar(u'0')));
        const QDate recorded = QDate::fromString(notes.at(i).at(1), Qt::ISODate);
        QVERIFY(!previous.isValid() || previous <= recorded);
        previous = recorded;
    }
    const QList<QStringList> collections = m_filled->rows(
        u"SELECT TAHSILAT_NO, TARIH FROM SENET_TAHSILAT ORDER BY ID"_s);
    previous = QDate();
    for (int i = 0; i < collections.size(); ++i) {
        QCOMPARE(collections.at(i).at(0), u"%1"_s.arg(i + 1, 6, 10, QChar(u'0')));
        const QDate date = QDate::fromString(collections.at(i).at(1), Qt::ISODate);
        QVERIFY(!previous.isValid() || previous <= date);
        // Collections are never dated after the fixed today.
        QVERIFY(date <= today);
        previous = date;
    }
}

void TestSampleData::everyRowBelongsToAnExistingDebtor()
{
    QCOMPARE(m_filled->scalar(u"SELECT COUNT(*) FROM SENET_TUTAR T LEFT JOIN SENET_BORCLU B"
                              " ON B.ID = T.SENET_BORCLU_ID WHERE B.ID IS NULL"_s).toInt(), 0);
    QCOMPARE(m_filled->scalar(u"SELECT COUNT(*) FROM SENET_TAHSILAT T LEFT JOIN SENET_BORCLU B"
                              " ON B.ID = T.SENET_BORCLU_ID WHERE B.ID IS NULL"_s).toInt(), 0);
    // Only linked debtors are checked; a NULL BORCLU_ID means the debtor has no card.
    QCOMPARE(m_filled->scalar(u"SELECT COUNT(*) FROM SENET_BORCLU D LEFT JOIN BORCLU C"
                              " ON C.ID = D.BORCLU_ID WHERE D.BORCLU_ID IS NOT NULL AND C.ID IS NULL"_s).toInt(), 0);
}

void TestSampleData::someDebtorsHaveNoNotes()
{
    const int without = m_filled->scalar(u"SELECT COUNT(*) FROM SENET_BORCLU B WHERE NOT EXISTS"
                                         " (SELECT 1 FROM SENET_TUTAR T WHERE T.SENET_BORCLU_ID = B.ID)"_s).toInt();
    QVERIFY(without > 0);
    // Some of the 50 debtors have no notes, but fewer than half.
    QVERIFY(without < 25);
}

void TestSampleData::namesUseTurkishLetters()
{
    QString names;
    for (const QStringList &row : m_filled->rows(
             u"SELECT COALESCE(BORCLU, ''), COALESCE(KEFIL, ''), COALESCE(KEFIL2, '') FROM SENET_BORCLU"_s))
        names += row.join(u' ');
    for (QChar letter : u"ÇŞİIĞÜÖ"_s)
        QVERIFY2(names.contains(letter), qPrintable(QString(letter)));
    // Names are all upper case, so any lower-case letter fails here, in addition to the explicit
    // check for 'i' below.
    QCOMPARE(names, names.toUpper());
    QVERIFY(!names.contains(u'i'));
}

void TestSampleData::debtorsFromCardsRepeatTheirCard()
{
    QCOMPARE(m_filled->scalar(u"SELECT COUNT(*) FROM SENET_BORCLU WHERE BORCLU_ID IS NOT NULL"_s).toInt(), 5);
    // IS DISTINCT FROM treats two NULLs as equal and NULL against a value as different. A card and
    // its debtor with both addresses empty therefore still match.
    QCOMPARE(m_filled->scalar(u"SELECT COUNT(*) FROM SENET_BORCLU D JOIN BORCLU C ON C.ID = D.BORCLU_ID"
                              " WHERE D.BORCLU IS DISTINCT FROM C.BORCLU OR D.TC_NO IS DISTINCT FROM C.TC_NO"
                              " OR D.ADRES_1 IS DISTINCT FROM C.ADRES_1"_s).toInt(), 0);
}

void TestSampleData::contactDataHasTheProgramsForms()
{
    // Matches the form (ddd)ddd-dddd, for example (212)555-0134.
    static const QRegularExpression phone(u"^\\(\\d{3}\\)\\d{3}-\\d{4}$"_s);
    const QList<QStringList> debtors = m_filled->rows(
        u"SELECT TELEFON_1, TC_NO, KEFIL, KEFIL2, KEFIL_TELEFON_1, KEFIL_TC_NO FROM SENET_BORCLU"_s);
    int bothGuarantors = 0;
    for (const QStringList &row : debtors) {
        QVERIFY2(phone.match(row.at(0)).hasMatch(), qPrintable(row.at(0)));
        QVERIFY2(validIdentityNumber(row.at(1)), qPrintable(row.at(1)));
        // Guarantor phone and number are checked only where a first guarantor name exists.
        if (row.at(2) != "<null>"_L1) {
            QVERIFY(phone.match(row.at(4)).hasMatch());
            QVERIFY(validIdentityNumber(row.at(5)));
        }
        if (row.at(2) != "<null>"_L1 && row.at(3) != "<null>"_L1)
            ++bothGuarantors;
    }
    // More than half of the debtors carry both guarantors.
    QVERIFY(bothGuarantors > debtors.size() / 2);
}

void TestSampleData::notesArePlausible()
{
    const QList<QStringList> notes = m_filled->rows(
        u"SELECT KAYIT_TARIHI, VADE_TARIHI, TUTAR, PARA_BIRIMI, ODENDI, YAZDIR FROM SENET_TUTAR"_s);
    int paidPast = 0, paidFuture = 0, past = 0;
    for (const QStringList &row : notes) {
        const QDate recorded = QDate::fromString(row.at(0), Qt::ISODate);
        const QDate due = QDate::fromString(row.at(1), Qt::ISODate);
        QVERIFY(recorded < due);
        QVERIFY(recorded >= today.addYears(-2) && recorded <= today);
        // The due date may be at most two years and one day after today.
        QVERIFY(due <= today.addYears(2).addDays(1));
        const double amount = row.at(2).toDouble();
        QVERIFY2(amount >= 250.0 && amount <= 25000.0, qPrintable(row.at(2)));
        QCOMPARE(row.at(3), u"TL"_s);
        // YAZDIR is read back as the text True or False, while ODENDI comes back as 0 or 1.
        QVERIFY2(row.at(5) == "True"_L1 || row.at(5) == "False"_L1, qPrintable(row.at(5)));
        const bool paid = row.at(4) == "1"_L1;
        QVERIFY(paid || row.at(4) == "0"_L1);
        if (due < today) {
            ++past;
            paidPast += paid;
        } else {
            paidFuture += paid;
        }
    }
    // More than half of the overdue notes are paid, and fewer notes not yet due are paid than
    // overdue ones.
    QVERIFY(paidPast > past / 2);
    QVERIFY(paidFuture < paidPast);
}

void TestSampleData::eachDebtorsLastSeriesIsSelectedForPrinting()
{
    const QList<QStringList> notes = m_filled->rows(
        u"SELECT SENET_BORCLU_ID, KAYIT_TARIHI, YAZDIR FROM SENET_TUTAR ORDER BY ID"_s);
    QHash<QString, QString> lastRecorded;
    for (const QStringList &row : notes)
        lastRecorded[row.at(0)] = std::max(lastRecorded.value(row.at(0)), row.at(1));
    QSet<QString> selectedDebtors;
    int unselected = 0;
    for (const QStringList &row : notes) {
        if (row.at(2) != "True"_L1) {
            ++unselected;
            continue;
        }
        // A note selected for printing must carry its debtor's latest record date, and every
        // debtor with notes must have at least one selected.
        QCOMPARE(row.at(1), lastRecorded.value(row.at(0)));
        selectedDebtors.insert(row.at(0));
    }
    QCOMPARE(selectedDebtors.size(), lastRecorded.size());
    QVERIFY(unselected > 0);
}

void TestSampleData::refusesADatabaseThatHoldsData()
{
    CompanyDatabase db;
    db.fill(smallSize(1));
    const QString before = db.dump();
    // The second fill must throw before writing, since the dump must not change.
    QVERIFY_THROWS_EXCEPTION(SetupError, db.fill(smallSize(2)));
    QCOMPARE(db.dump(), before);
}

void TestSampleData::refusesNotesWithoutDebtors()
{
    CompanyDatabase db;
    SampleDataSize size;
    // Only notes are requested; debtors keep the default that emptySizeWritesNothing shows writes
    // nothing.
    size.notes = 5;
    QVERIFY_THROWS_EXCEPTION(SetupError, db.fill(size));
    QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM SENET_TUTAR"_s).toInt(), 0);
}

void TestSampleData::emptySizeWritesNothing()
{
    CompanyDatabase db;
    const QString before = db.dump();
    const SampleDataResult result = db.fill(SampleDataSize{});
    // With nothing written, no tracking number is reported and every dumped table stays as
    // created.
    QVERIFY(result.lastTrackingNumber.isEmpty());
    QCOMPARE(db.dump(), before);
}

QTEST_GUILESS_MAIN(TestSampleData)
#include "tst_sampledata.moc"
