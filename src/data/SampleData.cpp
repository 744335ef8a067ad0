/*
 * Fills an empty company database with generated sample rows. fill checks the sizes and that the
 * four ledger tables are empty. It then writes debtor cards, debtors, notes and collections in
 * that order, all drawn from one SampleRandom seeded by the caller. Each table's keys come as one
 * block reserved from its generator. RowInsert runs one prepared insert per table, and BatchCommit
 * commits the shared transaction every CommitInterval rows. Last of all, the TANIMLAR counters are
 * moved past the numbers written, empty note settings are filled, and everything is committed.
 */
#include "SampleData.h"

#include "SampleLedger.h"
#include "SamplePerson.h"
#include "SampleRandom.h"
#include "SampleVocabulary.h"
#include "SetupError.h"

#include "fb/Database.h"
#include "fb/Decimal.h"
#include "fb/ModifySql.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Commits the bulk transaction every so many rows: a single transaction over a
// million rows would keep every record version of the load alive.
class BatchCommit
{
public:
    BatchCommit(fb::Transaction &transaction, int interval)
        : m_transaction(transaction), m_interval(interval) {}

    void rowWritten()
    {
        // With an interval of 1000, the 1000th write commits and the count starts again. Batches
        // committed before a later failure stay in the database, and ensureEmpty then refuses a
        // second run.
        if (++m_pending >= m_interval) {
            m_transaction.commit();
            m_pending = 0;
        }
    }

private:
    fb::Transaction &m_transaction;
    int m_interval;
    int m_pending = 0;
};

// One prepared insert for the given columns of a table, run once per row.
class RowInsert
{
public:
    RowInsert(fb::Transaction &transaction, BatchCommit &batch, const QString &table,
              const QStringList &columns)
        : m_query(transaction), m_batch(batch)
    {
        // The statement's parameters are named after the columns, which is why set and setText
        // bind by column name.
        m_query.setSql(fb::ModifySql::forTable(table, columns).insertSql);
    }

    void set(const QString &column, const QVariant &value) { m_query.setParam(column, value); }
    void setText(const QString &column, const QString &text)
    {
        // Empty text is written as null, so an absent optional field is stored as null.
        m_query.setParam(column, text.isEmpty() ? QVariant() : QVariant(text));
    }
    void write()
    {
        m_query.exec();
        // Every row goes through the shared batch, whichever table it belongs to.
        m_batch.rowWritten();
    }

private:
    fb::Query m_query;
    BatchCommit &m_batch;
};

// Six digits as the program's counters start ("000001"), more when the run
// needs them, so that every number of one run has the same width and the
// program's increment carries on from the last without wrapping.
QString number(int value, int last)
{
    // For example, last 250 gives width 6 and value 5 gives "000005"; last 1234567 gives width 7
    // and "0000005".
    const int width = std::max<int>(6, static_cast<int>(QString::number(last).size()));
    return u"%1"_s.arg(value, width, 10, QChar(u'0'));
}

QVariant amount(qint64 cents)
{
    // Cents carried with scale -2, so 12345 is stored as 123.45.
    return QVariant::fromValue(fb::Decimal{cents, -2});
}

// Reserves `count` consecutive values of a generator; returns the first.
qint64 reserveIds(fb::Transaction &transaction, const QString &generator, int count)
{
    // An empty block does not touch the generator. The 0 returned is never used, because no rows
    // follow.
    if (count == 0)
        return 0;
    const qint64 last = fb::Query::scalar(
        transaction, u"SELECT GEN_ID(%1, %2) FROM RDB$DATABASE"_s.arg(generator).arg(count))
                            .toLongLong();
    // GEN_ID adds count and returns the new value. A generator at 100 with count 5 returns 105, so
    // the block is 101 to 105. A generator step is not undone by a rollback.
    return last - count + 1;
}

void ensureEmpty(fb::Transaction &transaction)
{
    const QVariant found = fb::Query::scalar(
        transaction, u"SELECT 1 FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM BORCLU)"
                     " OR EXISTS (SELECT 1 FROM SENET_BORCLU) OR EXISTS (SELECT 1 FROM SENET_TUTAR)"
                     " OR EXISTS (SELECT 1 FROM SENET_TAHSILAT)"_s);
    // Only the four ledger tables are checked; TANIMLAR and SENET_AYAR may hold rows, since they
    // are updated, not filled.
    if (!found.isNull())
        throw SetupError(u"Firmanın veri tabanında kayıt var; örnek veri yalnızca boş bir "
                         "veri tabanına eklenir."_s);
}

void validate(const SampleDataSize &size)
{
    if (size.debtors < 0 || size.notes < 0 || size.collections < 0)
        throw SetupError(u"Kayıt sayıları sıfırdan küçük olamaz."_s);
    // Zero of everything is accepted and writes no ledger rows, though the counters step still
    // runs.
    if (size.debtors == 0 && (size.notes > 0 || size.collections > 0))
        throw SetupError(u"Senet ya da tahsilat eklemek için en az bir borçlu gerekir."_s);
}

QString defaultCurrency(fb::Transaction &transaction)
{
    const QString currency = fb::Query::scalar(
        transaction, u"SELECT FIRST 1 PARA_BIRIMI FROM TANIMLAR ORDER BY ID"_s).toString();
    // When there is no TANIMLAR row or its currency is null, "TL" is used.
    return currency.isEmpty() ? u"TL"_s : currency;
}

// The columns a debtor card and a debtor share, under the same names.
void setPerson(RowInsert &insert, const SamplePerson &person)
{
    insert.setText(u"BORCLU"_s, person.name);
    insert.setText(u"ADRES_1"_s, person.address1);
    insert.setText(u"ADRES_2"_s, person.address2);
    insert.setText(u"VERGI_DAIRESI"_s, person.taxOffice);
    insert.setText(u"VERGI_NO"_s, person.taxNo);
    insert.setText(u"TC_NO"_s, person.tcNo);
    insert.setText(u"TELEFON_1"_s, person.phone1);
    insert.setText(u"TELEFON_2"_s, person.phone2);
    insert.setText(u"TELEFON_3"_s, person.phone3);
}

void writeCards(RowInsert &insert, const QList<SamplePerson> &cards, qint64 firstId,
                SampleRandom &random)
{
    for (qsizetype i = 0; i < cards.size(); ++i) {
        const SamplePerson &card = cards.at(i);
        insert.set(u"ID"_s, firstId + i);
        setPerson(insert, card);
        insert.setText(u"OZEL_KOD"_s, random.chance(60) ? random.pick(SampleVocabulary::specialCodes())
                                                        : QString());
        insert.setText(u"NOTLAR"_s, random.chance(10) ? random.pick(SampleVocabulary::debtorRemarks())
                                                      : QString());
        insert.write();
    }
}

void setGuarantor(RowInsert &insert, const QString &prefix, const SamplePerson *guarantor)
{
    // The member pointer picks the field. A missing guarantor gives empty texts, which setText
    // turns into nulls, so every guarantor column is still bound for each row.
    const auto text = [guarantor](const QString SamplePerson::*member) {
        return guarantor ? guarantor->*member : QString();
    };
    insert.setText(prefix, text(&SamplePerson::name));
    insert.setText(prefix + u"_ADRES_1"_s, text(&SamplePerson::address1));
    insert.setText(prefix + u"_ADRES_2"_s, text(&SamplePerson::address2));
    insert.setText(prefix + u"_TELEFON_1"_s, text(&SamplePerson::phone1));
    insert.setText(prefix + u"_TELEFON_2"_s, text(&SamplePerson::phone2));
    insert.setText(prefix + u"_TC_NO"_s, text(&SamplePerson::tcNo));
    insert.setText(prefix + u"_VD"_s, text(&SamplePerson::taxOffice));
    insert.setText(prefix + u"_VN"_s, text(&SamplePerson::taxNo));
}

void writeDebtor(RowInsert &insert, qint64 id, const SamplePerson &person, QVariant cardId,
                 SampleRandom &random)
{
    using namespace SampleVocabulary;
    insert.set(u"ID"_s, id);
    insert.set(u"BORCLU_ID"_s, cardId);
    setPerson(insert, person);
    insert.setText(u"OZEL_KOD"_s, random.chance(60) ? random.pick(specialCodes()) : QString());
    insert.setText(u"NOTLAR"_s, random.chance(10) ? random.pick(debtorRemarks()) : QString());
    insert.setText(u"EK_BILGI_1"_s, random.chance(40) ? random.pick(workplaces()) : QString());
    insert.setText(u"EK_BILGI_2"_s, random.chance(20) ? u"REFERANS: "_s + random.pick(firstNames())
                                                            + u' ' + random.pick(surnames())
                                                      : QString());

    const int guarantors = random.chance(80) ? 2 : random.chance(50) ? 1 : 0;
    // Both people are drawn every time, so each debtor uses the same number of draws whatever its
    // guarantor count.
    const SamplePerson first = SamplePerson::random(random);
    const SamplePerson second = SamplePerson::random(random);
    setGuarantor(insert, u"KEFIL"_s, guarantors >= 1 ? &first : nullptr);
    setGuarantor(insert, u"KEFIL2"_s, guarantors >= 2 ? &second : nullptr);
    insert.write();
}

QStringList debtorColumns()
{
    // This list must name every column that writeDebtor and setGuarantor bind.
    QStringList columns{u"ID"_s, u"BORCLU_ID"_s, u"BORCLU"_s, u"ADRES_1"_s, u"ADRES_2"_s,
                        u"VERGI_DAIRESI"_s, u"VERGI_NO"_s, u"TC_NO"_s, u"TELEFON_1"_s,
                        u"TELEFON_2"_s, u"TELEFON_3"_s, u"OZEL_KOD"_s, u"NOTLAR"_s,
                        u"EK_BILGI_1"_s, u"EK_BILGI_2"_s};
    for (const QString &prefix : {u"KEFIL"_s, u"KEFIL2"_s}) {
        // The same eight suffixes that setGuarantor uses for each prefix.
        columns << prefix << prefix + u"_ADRES_1"_s << prefix + u"_ADRES_2"_s
                << prefix + u"_TELEFON_1"_s << prefix + u"_TELEFON_2"_s << prefix + u"_TC_NO"_s
                << prefix + u"_VD"_s << prefix + u"_VN"_s;
    }
    return columns;
}

// Each debtor's last recorded series stands selected for printing, as a plan
// just issued would be, so the note layouts print something on a fresh company.
QList<bool> seriesSelectedForPrint(const SampleLedger &ledger)
{
    const QList<SampleLedger::Series> &series = ledger.series();
    QHash<int, qsizetype> latestOfDebtor;
    for (qsizetype i = 0; i < series.size(); ++i) {
        const auto found = latestOfDebtor.constFind(series.at(i).debtor);
        // With <=, a later series with the same recorded date replaces the earlier one. For
        // example, series 0 and 4 of one debtor recorded on the same day leave index 4 selected.
        if (found == latestOfDebtor.cend() || series.at(*found).recorded <= series.at(i).recorded)
            latestOfDebtor.insert(series.at(i).debtor, i);
    }
    QList<bool> selected(series.size(), false);
    for (const qsizetype index : std::as_const(latestOfDebtor))
        selected[index] = true;
    return selected;
}

void writeNotes(RowInsert &insert, const SampleLedger &ledger, qint64 firstId,
                qint64 firstDebtorId, const QString &currency, const QDate &today,
                SampleRandom &random)
{
    const QList<bool> selected = seriesSelectedForPrint(ledger);
    int written = 0;
    for (qsizetype s = 0; s < ledger.series().size(); ++s) {
        const SampleLedger::Series &series = ledger.series().at(s);
        for (int i = 0; i < series.count; ++i) {
            const QDate due = series.dueDate(i);
            insert.set(u"ID"_s, firstId + written);
            // series.debtor is an offset into the debtor key block reserved in fill.
            insert.set(u"SENET_BORCLU_ID"_s, firstDebtorId + series.debtor);
            insert.set(u"VADE_TARIHI"_s, due);
            insert.set(u"KAYIT_TARIHI"_s, series.recorded);
            insert.set(u"TUTAR"_s, amount(series.noteCents(i)));
            insert.set(u"PARA_BIRIMI"_s, currency);
            insert.setText(u"NOTLAR"_s, series.count > 1
                                            ? u"TAKSİTLER: %1.TAKSİT"_s.arg(i + 1)
                                            : QString());
            // A note already past due is far more often marked paid than one still to fall due.
            insert.set(u"ODENDI"_s, random.chance(due < today ? 80 : 5) ? 1 : 0);
            // written runs across all series, so tracking numbers go from 1 to noteCount in write
            // order, all of one width. For example, 3 notes give "000001" to "000003".
            insert.set(u"TAKIP_NO"_s, number(++written, ledger.noteCount()));
            insert.set(u"YAZDIR"_s, selected.at(s) ? u"True"_s : u"False"_s);
            insert.write();
        }
    }
}

void writeCollections(RowInsert &insert, const SampleLedger &ledger, qint64 firstId,
                      qint64 firstDebtorId, const QString &currency)
{
    int written = 0;
    for (const SampleLedger::Collection &collection : ledger.collections()) {
        insert.set(u"ID"_s, firstId + written);
        insert.set(u"SENET_BORCLU_ID"_s, firstDebtorId + collection.debtor);
        insert.set(u"TARIH"_s, collection.date);
        insert.set(u"TUTAR"_s, amount(collection.cents));
        insert.set(u"PARA_BIRIMI"_s, currency);
        // Numbered like the notes: one run from 1, its width taken from the collection count.
        insert.set(u"TAHSILAT_NO"_s, number(++written, static_cast<int>(ledger.collections().size())));
        insert.write();
    }
}

void setCounters(fb::Transaction &transaction, const SampleDataResult &result)
{
    fb::Query update(transaction);
    // COALESCE keeps an existing counter when no rows of that kind were written. MIN(ID) targets
    // the same first row that defaultCurrency reads.
    update.setSql(u"UPDATE TANIMLAR SET TAKIP_NO = COALESCE(:TAKIP_NO, TAKIP_NO),"
                  " TAHSILAT_NO = COALESCE(:TAHSILAT_NO, TAHSILAT_NO)"
                  " WHERE ID = (SELECT MIN(ID) FROM TANIMLAR)"_s);
    const auto orNull = [](const QString &text) { return text.isEmpty() ? QVariant() : QVariant(text); };
    update.setParam(u"TAKIP_NO"_s, orNull(result.lastTrackingNumber));
    update.setParam(u"TAHSILAT_NO"_s, orNull(result.lastCollectionNumber));
    update.exec();
    // No row updated means TANIMLAR was empty, so a row is inserted with the counters and "TL".
    if (update.rowsAffected() > 0)
        return;
    fb::Query insert(transaction);
    insert.setSql(u"INSERT INTO TANIMLAR (ID, TAKIP_NO, TAHSILAT_NO, PARA_BIRIMI)"
                  " VALUES (NEXT VALUE FOR GEN_TANIMLAR_ID, :TAKIP_NO, :TAHSILAT_NO, 'TL')"_s);
    insert.setParam(u"TAKIP_NO"_s, orNull(result.lastTrackingNumber));
    insert.setParam(u"TAHSILAT_NO"_s, orNull(result.lastCollectionNumber));
    insert.exec();
}

// A sample company prints like a real one: payee, court and the wording's
// endings filled in, unless someone has set the note settings already.
void fillEmptyNoteSettings(fb::Transaction &transaction)
{
    fb::Query update(transaction);
    // Only a row with all seven wording fields null is filled; a row where any field is set stays
    // as it is.
    update.setSql(u"UPDATE SENET_AYAR SET SENEDIM = 'in', FIRMA = :FIRMA, EMRUHAVALE = 'sine',"
                  " ODEYECEGIM = 'm', BEDEL = 'malen', MAHKEME = :MAHKEME, KABUL = 'm'"
                  " WHERE SENEDIM IS NULL AND FIRMA IS NULL AND EMRUHAVALE IS NULL AND ODEYECEGIM IS NULL"
                  " AND BEDEL IS NULL AND MAHKEME IS NULL AND KABUL IS NULL"_s);
    update.setParam(u"FIRMA"_s, u"ÖRNEK MOBİLYA VE DEKORASYON TİC. LTD. ŞTİ."_s);
    update.setParam(u"MAHKEME"_s, u"İSTANBUL"_s);
    update.exec();
}

} // namespace

SampleData::SampleData(fb::Database &database) : m_database(database) {}

SampleDataResult SampleData::fill(const SampleDataSize &size, const QDate &today)
{
    // Sizes are checked before any transaction starts.
    validate(size);
    fb::Transaction transaction(m_database);
    ensureEmpty(transaction);
    const QString currency = defaultCurrency(transaction);
    SampleRandom random(size.seed);
    BatchCommit batch(transaction, CommitInterval);

    SampleDataResult result;
    // One card per ten debtors, rounded down, so 25 debtors give 2 cards.
    result.cards = size.debtors / 10;
    result.debtors = size.debtors;

    QList<SamplePerson> cards;
    for (int i = 0; i < result.cards; ++i)
        cards += SamplePerson::random(random);
    const qint64 firstCardId = reserveIds(transaction, u"GEN_BORCLU_ID"_s, result.cards);
    {
        RowInsert insert(transaction, batch, u"BORCLU"_s,
                         {u"ID"_s, u"BORCLU"_s, u"OZEL_KOD"_s, u"ADRES_1"_s, u"ADRES_2"_s,
                          u"VERGI_DAIRESI"_s, u"VERGI_NO"_s, u"TC_NO"_s, u"TELEFON_1"_s,
                          u"TELEFON_2"_s, u"TELEFON_3"_s, u"NOTLAR"_s});
        writeCards(insert, cards, firstCardId, random);
    }

    const qint64 firstDebtorId = reserveIds(transaction, u"GEN_SENET_BORCLU_ID"_s, size.debtors);
    {
        RowInsert insert(transaction, batch, u"SENET_BORCLU"_s, debtorColumns());
        // Every tenth debtor was taken from a card: its own columns repeat the
        // card's, as the database's copy rule leaves them.
        for (int i = 0; i < size.debtors; ++i) {
            // With 25 debtors and 2 cards, debtors 0 and 10 take cards 0 and 1. Debtor 20 has i /
            // 10 equal to 2, which is not below 2, so it gets a random person.
            const bool fromCard = i % 10 == 0 && i / 10 < result.cards;
            const SamplePerson person = fromCard ? cards.at(i / 10) : SamplePerson::random(random);
            writeDebtor(insert, firstDebtorId + i, person,
                        fromCard ? QVariant(firstCardId + i / 10) : QVariant(), random);
        }
    }

    // The plan comes after the debtors, from the same random source, and refers to debtors by
    // their offset.
    const SampleLedger ledger = SampleLedger::plan(random, size.debtors, size.notes,
                                                   size.collections, today);
    {
        const qint64 firstNoteId = reserveIds(transaction, u"GEN_SENET_TUTAR_ID"_s, size.notes);
        RowInsert insert(transaction, batch, u"SENET_TUTAR"_s,
                         {u"ID"_s, u"SENET_BORCLU_ID"_s, u"VADE_TARIHI"_s, u"KAYIT_TARIHI"_s,
                          u"TUTAR"_s, u"PARA_BIRIMI"_s, u"NOTLAR"_s, u"ODENDI"_s,
                          u"TAKIP_NO"_s, u"YAZDIR"_s});
        writeNotes(insert, ledger, firstNoteId, firstDebtorId, currency, today, random);
    }
    {
        const qint64 firstCollectionId =
            reserveIds(transaction, u"GEN_SENET_TAHSILAT_ID"_s, size.collections);
        RowInsert insert(transaction, batch, u"SENET_TAHSILAT"_s,
                         {u"ID"_s, u"SENET_BORCLU_ID"_s, u"TARIH"_s, u"TUTAR"_s,
                          u"PARA_BIRIMI"_s, u"TAHSILAT_NO"_s});
        writeCollections(insert, ledger, firstCollectionId, firstDebtorId, currency);
    }

    // The counts reported are the plan's, read back from the ledger.
    result.notes = ledger.noteCount();
    result.collections = static_cast<int>(ledger.collections().size());
    // With no notes the tracking number stays empty, so setCounters leaves that counter as it was.
    if (result.notes > 0)
        result.lastTrackingNumber = number(result.notes, result.notes);
    if (result.collections > 0)
        result.lastCollectionNumber = number(result.collections, result.collections);
    setCounters(transaction, result);
    fillEmptyNoteSettings(transaction);
    // This commit covers the rows written since the last batch commit, together with the counters
    // and the note settings.
    transaction.commit();
    return result;
}
