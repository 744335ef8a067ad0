/*
 * Runs statements against a freshly made company database to check its keys and the card copy
 * rule. SENET_TUTAR and SENET_TAHSILAT rows need an existing SENET_BORCLU row or a null reference,
 * and a SENET_BORCLU row that still has such rows cannot be deleted. Setting or changing
 * SENET_BORCLU.BORCLU_ID copies the BORCLU row's columns into it, while clearing the reference or
 * deleting the card leaves the copied text alone. Each test gets its own SchemaDatabase, fills
 * cards through insertCard and reads rows back through debtorRow, all in that database's single
 * transaction.
 */
#include "tst_schema_fixture.h"

#include "data/DataModuleColumns.h"

#include "fb/Error.h"
#include "fb/ModifySql.h"

#include <QTest>

namespace {

// These card columns are used both to fill a card and to check the copy. Each value written is the
// tag, a space and the column's first eight characters, so tag KART and VERGI_DAIRESI give "KART
// VERGI_DA", and BORCLU gives "KART BORCLU".
const QStringList cardColumns{u"BORCLU"_s,   u"OZEL_KOD"_s,  u"ADRES_1"_s,   u"ADRES_2"_s,
                              u"VERGI_DAIRESI"_s, u"VERGI_NO"_s, u"TC_NO"_s, u"TELEFON_1"_s,
                              u"TELEFON_2"_s, u"TELEFON_3"_s, u"NOTLAR"_s};

void insertCard(SchemaDatabase &db, int id, const QString &tag)
{
    fb::Query insert(db.transaction());
    // Uses the insert statement built from the program's own BORCLU column list, so the card is
    // written the way the program writes it.
    insert.setSql(fb::ModifySql::forTable(u"BORCLU"_s, DataModuleColumns::borclu()).insertSql);
    insert.setParam(u"ID"_s, id);
    // For example, tag İKİNCİ and TELEFON_1 give "İKİNCİ TELEFON_", which is how a copied column
    // is later recognised by its text.
    for (const QString &column : cardColumns)
        insert.setParam(column, QString(tag + u' ' + column.left(8)));
    insert.exec();
}

// Maps each field name of the SENET_BORCLU row with this ID to its value. If no row exists the map
// is empty, so value() returns an invalid QVariant and toString() gives empty text.
QVariantHash debtorRow(SchemaDatabase &db, int id)
{
    fb::Query select(db.transaction());
    select.setSql(u"SELECT * FROM SENET_BORCLU WHERE ID = :ID"_s);
    select.setParam(u"ID"_s, id);
    select.exec();
    QVariantHash row;
    if (select.next()) {
        for (int i = 0; i < select.fields().size(); ++i)
            row.insert(select.fields().at(i).name, select.value(i));
    }
    return row;
}

} // namespace

// Keys between debtors, notes, collections and debtor cards, and the rule
// that copies a card into the debtor taken from it.
class TestSchemaRelations : public QObject
{
    Q_OBJECT
private slots:
    void noteNeedsAnExistingDebtor_data();
    void noteNeedsAnExistingDebtor();
    void debtorWithNotesOrCollectionsCannotBeDeleted_data();
    void debtorWithNotesOrCollectionsCannotBeDeleted();
    void deletingACardKeepsItsDebtors();
    void takingACardCopiesItIntoTheDebtor();
    void editsOfADebtorFromACardAreKept();
    void changingTheCardCopiesTheNewCard();
    void clearingTheCardKeepsTheDebtorsData();
};

void TestSchemaRelations::noteNeedsAnExistingDebtor_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("note") << u"SENET_TUTAR"_s;
    QTest::newRow("collection") << u"SENET_TAHSILAT"_s;
}

// For both child tables, the insert is refused while SENET_BORCLU row 7 is missing and accepted
// once it exists. A null SENET_BORCLU_ID is also accepted, so the reference is optional. The count
// of 2 shows that the refused insert left no row behind.
void TestSchemaRelations::noteNeedsAnExistingDebtor()
{
    QFETCH(QString, table);
    SchemaDatabase db(Kind::Company);
    const QString insert = u"INSERT INTO %1 (ID, SENET_BORCLU_ID) VALUES (:ID, :DEBTOR)"_s.arg(table);
    QVERIFY_THROWS_EXCEPTION(fb::Error, db.exec(insert, {{u"ID"_s, 1}, {u"DEBTOR"_s, 7}}));
    db.exec(u"INSERT INTO SENET_BORCLU (ID) VALUES (7)"_s);
    db.exec(insert, {{u"ID"_s, 1}, {u"DEBTOR"_s, 7}});
    db.exec(insert, {{u"ID"_s, 2}, {u"DEBTOR"_s, QVariant()}});
    QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM %1"_s.arg(table)).toInt(), 2);
}

void TestSchemaRelations::debtorWithNotesOrCollectionsCannotBeDeleted_data()
{
    // Reuses the same two rows, so both tests cover SENET_TUTAR and SENET_TAHSILAT under identical
    // tags.
    noteNeedsAnExistingDebtor_data();
}

// Nothing cascades: the delete of a debtor that still has notes or
// collections fails and leaves them in place.
void TestSchemaRelations::debtorWithNotesOrCollectionsCannotBeDeleted()
{
    QFETCH(QString, table);
    SchemaDatabase db(Kind::Company);
    db.exec(u"INSERT INTO SENET_BORCLU (ID) VALUES (1)"_s);
    db.exec(u"INSERT INTO %1 (ID, SENET_BORCLU_ID) VALUES (10, 1)"_s.arg(table));
    QVERIFY_THROWS_EXCEPTION(fb::Error, db.exec(u"DELETE FROM SENET_BORCLU WHERE ID = 1"_s));
    // The child row still points at 1 after the refused delete, so the failure nulled nothing.
    QCOMPARE(db.scalar(u"SELECT SENET_BORCLU_ID FROM %1 WHERE ID = 10"_s.arg(table)).toInt(), 1);

    // The same delete succeeds once the child rows are gone, which shows the refusal came from
    // them.
    db.exec(u"DELETE FROM %1 WHERE SENET_BORCLU_ID = 1"_s.arg(table));
    db.exec(u"DELETE FROM SENET_BORCLU WHERE ID = 1"_s);
    QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM SENET_BORCLU"_s).toInt(), 0);
}

// Card 5 is deleted while SENET_BORCLU row 1 still refers to it. The reference becomes null, but
// BORCLU keeps "KART BORCLU", the text copied in when the row was inserted.
void TestSchemaRelations::deletingACardKeepsItsDebtors()
{
    SchemaDatabase db(Kind::Company);
    insertCard(db, 5, u"KART"_s);
    db.exec(u"INSERT INTO SENET_BORCLU (ID, BORCLU_ID) VALUES (1, 5)"_s);
    db.exec(u"DELETE FROM BORCLU WHERE ID = 5"_s);
    const QVariantHash debtor = debtorRow(db, 1);
    QVERIFY(debtor.value(u"BORCLU_ID"_s).isNull());
    QCOMPARE(debtor.value(u"BORCLU"_s).toString(), u"KART BORCLU"_s);
}

void TestSchemaRelations::takingACardCopiesItIntoTheDebtor()
{
    SchemaDatabase db(Kind::Company);
    insertCard(db, 5, u"KART"_s);
    // With BORCLU_ID set, the card's values replace the typed 'YAZILAN' in every card column.
    // KEFIL is not a card column, so it keeps what was written.
    db.exec(u"INSERT INTO SENET_BORCLU (ID, BORCLU_ID, BORCLU, ADRES_1, KEFIL) VALUES (1, 5, 'YAZILAN', 'YAZILAN', 'KEFİL')"_s);
    const QVariantHash debtor = debtorRow(db, 1);
    for (const QString &column : cardColumns)
        QCOMPARE(debtor.value(column).toString(), u"KART "_s + column.left(8));
    QCOMPARE(debtor.value(u"KEFIL"_s).toString(), u"KEFİL"_s);

    // Without BORCLU_ID nothing is copied and the typed values stay.
    db.exec(u"INSERT INTO SENET_BORCLU (ID, BORCLU, ADRES_1) VALUES (2, 'YAZILAN', 'ADRES')"_s);
    QCOMPARE(debtorRow(db, 2).value(u"BORCLU"_s).toString(), u"YAZILAN"_s);
    QCOMPARE(debtorRow(db, 2).value(u"ADRES_1"_s).toString(), u"ADRES"_s);
}

// The program's update statement sets every column, the card reference
// included; the copy must not undo what the user typed afterwards.
void TestSchemaRelations::editsOfADebtorFromACardAreKept()
{
    SchemaDatabase db(Kind::Company);
    insertCard(db, 5, u"KART"_s);
    db.exec(u"INSERT INTO SENET_BORCLU (ID, BORCLU_ID) VALUES (1, 5)"_s);
    // Takes the row as stored, changes only ADRES_1 and adds OLD_ID = 1 beside the columns, so
    // every parameter the update statement binds by name has a value. BORCLU_ID is written back
    // unchanged as 5.
    QVariantHash row = debtorRow(db, 1);
    row.insert(u"ADRES_1"_s, u"YENİ ADRES"_s);
    row.insert(u"OLD_ID"_s, 1);
    db.exec(fb::ModifySql::forTable(u"SENET_BORCLU"_s, DataModuleColumns::senetBorclu()).updateSql, row);
    const QVariantHash debtor = debtorRow(db, 1);
    QCOMPARE(debtor.value(u"ADRES_1"_s).toString(), u"YENİ ADRES"_s);
    QCOMPARE(debtor.value(u"BORCLU_ID"_s).toInt(), 5);
}

void TestSchemaRelations::changingTheCardCopiesTheNewCard()
{
    SchemaDatabase db(Kind::Company);
    insertCard(db, 5, u"BİRİNCİ"_s);
    insertCard(db, 6, u"İKİNCİ"_s);
    db.exec(u"INSERT INTO SENET_BORCLU (ID, BORCLU_ID) VALUES (1, 5)"_s);
    // The same statement moves the row to card 6 and types into ADRES_1. Every card column,
    // ADRES_1 included, ends with card 6's "İKİNCİ" values, so a changed reference wins over what
    // the update itself wrote.
    db.exec(u"UPDATE SENET_BORCLU SET BORCLU_ID = 6, ADRES_1 = 'YAZILAN' WHERE ID = 1"_s);
    const QVariantHash debtor = debtorRow(db, 1);
    for (const QString &column : cardColumns)
        QCOMPARE(debtor.value(column).toString(), u"İKİNCİ "_s + column.left(8));
}

void TestSchemaRelations::clearingTheCardKeepsTheDebtorsData()
{
    SchemaDatabase db(Kind::Company);
    insertCard(db, 5, u"KART"_s);
    db.exec(u"INSERT INTO SENET_BORCLU (ID, BORCLU_ID) VALUES (1, 5)"_s);
    // Clearing the reference copies nothing, and BORCLU keeps the text from card 5.
    db.exec(u"UPDATE SENET_BORCLU SET BORCLU_ID = NULL WHERE ID = 1"_s);
    QCOMPARE(debtorRow(db, 1).value(u"BORCLU"_s).toString(), u"KART BORCLU"_s);
}

QTEST_GUILESS_MAIN(TestSchemaRelations)
#include "tst_schema_relations.moc"
