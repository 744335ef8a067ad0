/*
 * Builds a small debtor and note database from kSchema and wires two datasets over it as master
 * and detail, the way the program does. The constructor creates the file, opens one shared
 * transaction tr and runs both datasets on it; notes follows debtors through debtorSource and the
 * :id parameter of kNoteSelect. addDebtor and addNote write in short transactions of their own and
 * commit them. count reads through tr or a given transaction, and countElsewhere reads through a
 * second attachment. The configure methods are public, so a test can set up more datasets the same
 * way.
 */
#include "SenetFixture.h"

#include "fb/ModifySql.h"
#include "fb/Query.h"

using namespace Qt::StringLiterals;

namespace {

// The triggers set values by themselves. ETIKET is 'B-' plus the ID on every insert or update, so
// ID 3 gives 'B-3'. YAZDIR becomes 'False' when a new note gives none. After any change to
// SENET_TUTAR, TOPLAM of the debtor named by NEW, or by OLD on delete, is recomputed; SUM over no
// rows gives NULL, not zero.
const QStringList kSchema = {
    u"CREATE TABLE SENET_BORCLU (ID INTEGER NOT NULL PRIMARY KEY,"
    " BORCLU VARCHAR(20) CHARACTER SET WIN1254, TELEFON_1 VARCHAR(20),"
    " NOTLAR BLOB SUB_TYPE TEXT, TOPLAM NUMERIC(18,2), ETIKET VARCHAR(20))"_s,
    u"CREATE TABLE SENET_TUTAR (ID INTEGER NOT NULL PRIMARY KEY, SENET_BORCLU_ID INTEGER,"
    " VADE_TARIHI DATE, TUTAR NUMERIC(18,2), NOTLAR BLOB SUB_TYPE TEXT, YAZDIR VARCHAR(5))"_s,
    u"CREATE SEQUENCE GEN_SENET_BORCLU_ID"_s,
    u"CREATE SEQUENCE GEN_SENET_TUTAR_ID"_s,
    u"CREATE TRIGGER SENET_BORCLU_ETIKET FOR SENET_BORCLU BEFORE INSERT OR UPDATE AS"
    " BEGIN NEW.ETIKET = 'B-' || NEW.ID; END"_s,
    u"CREATE TRIGGER SENET_TUTAR_YAZDIR FOR SENET_TUTAR BEFORE INSERT AS"
    " BEGIN IF (NEW.YAZDIR IS NULL) THEN NEW.YAZDIR = 'False'; END"_s,
    u"CREATE TRIGGER SENET_TUTAR_TOPLAM FOR SENET_TUTAR AFTER INSERT OR UPDATE OR DELETE AS"
    " BEGIN UPDATE SENET_BORCLU SET TOPLAM = (SELECT SUM(TUTAR) FROM SENET_TUTAR"
    " WHERE SENET_BORCLU_ID = SENET_BORCLU.ID)"
    " WHERE ID = COALESCE(NEW.SENET_BORCLU_ID, OLD.SENET_BORCLU_ID); END"_s,
};

// Ordering by due date and then ID gives notes with the same date a fixed order. The same text is
// passed to ModifySql as well.
const QString kNoteSelect =
    u"select * from senet_tutar where senet_borclu_id=:id ORDER BY VADE_TARIHI, ID"_s;

} // namespace

// Members are initialised in their declaration order, which matches this list, so each one can use
// the ones before it: db needs files, tr needs db, and so on.
SenetFixture::SenetFixture()
    : db(files.create(kSchema))
    , tr(std::make_unique<fb::Transaction>(*db))
    , debtors(std::make_unique<fb::Dataset>(*tr))
    , debtorSource(std::make_unique<fb::DataSource>(debtors.get()))
    , notes(std::make_unique<fb::Dataset>(*tr))
{
    configureDebtors(*debtors);
    configureNotes(*notes, debtorSource.get());
}

const QStringList &SenetFixture::debtorColumns()
{
    // Same columns, in the same order, as SENET_BORCLU in kSchema; ModifySql builds its statements
    // from this list.
    static const QStringList columns = {u"ID"_s, u"BORCLU"_s, u"TELEFON_1"_s,
                                        u"NOTLAR"_s, u"TOPLAM"_s, u"ETIKET"_s};
    return columns;
}

const QStringList &SenetFixture::noteColumns()
{
    // Same columns, in the same order, as SENET_TUTAR in kSchema.
    static const QStringList columns = {u"ID"_s, u"SENET_BORCLU_ID"_s, u"VADE_TARIHI"_s,
                                        u"TUTAR"_s, u"NOTLAR"_s, u"YAZDIR"_s};
    return columns;
}

void SenetFixture::configureDebtors(fb::Dataset &dataset) const
{
    dataset.setSelectSql(u"select * from senet_borclu ORDER BY ID"_s);
    dataset.setModifySql(fb::ModifySql::forTable(u"SENET_BORCLU"_s, debtorColumns()));
    // addDebtor draws from the same sequence, so IDs from the dataset and from the helper never
    // collide.
    dataset.setGenerator(u"GEN_SENET_BORCLU_ID"_s);
}

void SenetFixture::configureNotes(fb::Dataset &dataset, fb::DataSource *master) const
{
    dataset.setSelectSql(kNoteSelect);
    dataset.setModifySql(fb::ModifySql::forTable(u"SENET_TUTAR"_s, noteColumns(), kNoteSelect));
    dataset.setGenerator(u"GEN_SENET_TUTAR_ID"_s);
    dataset.setMasterSource(master);
}

qint64 SenetFixture::addDebtor(const QString &name)
{
    // The row is committed before returning, so a separate attachment, such as countElsewhere's,
    // can see it.
    fb::Transaction own(*db);
    const qint64 id = fb::Query::scalar(own, u"SELECT NEXT VALUE FOR GEN_SENET_BORCLU_ID FROM RDB$DATABASE"_s)
                          .toLongLong();
    fb::Query insert(own);
    insert.setSql(u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (:ID, :BORCLU)"_s);
    insert.setParam(u"ID"_s, id);
    insert.setParam(u"BORCLU"_s, name);
    insert.exec();
    own.commit();
    return id;
}

qint64 SenetFixture::addNote(qint64 debtorId, const QString &dueDate, const QString &amount)
{
    fb::Transaction own(*db);
    const qint64 id = fb::Query::scalar(own, u"SELECT NEXT VALUE FOR GEN_SENET_TUTAR_ID FROM RDB$DATABASE"_s)
                          .toLongLong();
    fb::Query insert(own);
    insert.setSql(u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, VADE_TARIHI, TUTAR)"
                  " VALUES (:ID, :B, :V, :T)"_s);
    insert.setParam(u"ID"_s, id);
    insert.setParam(u"B"_s, debtorId);
    insert.setParam(u"V"_s, dueDate);
    insert.setParam(u"T"_s, amount);
    insert.exec();
    own.commit();
    return id;
}

int SenetFixture::count(const QString &table, fb::Transaction *transaction)
{
    // A null transaction means the fixture's shared tr.
    return fb::Query::scalar(transaction ? *transaction : *tr, u"SELECT COUNT(*) FROM "_s + table).toInt();
}

int SenetFixture::countElsewhere(const QString &table)
{
    // The attachment and its transaction live until the count returns.
    auto other = files.attach();
    fb::Transaction reader(*other);
    return count(table, &reader);
}
