/*
 * Tests fb::Dataset on a fresh SenetFixture, built in init and destroyed in cleanup, so no rows,
 * open datasets or transactions carry over between tests. Most tests open the fixture's debtor
 * dataset, step it through insert, edit, post, cancel, remove and refresh, and check the state it
 * ends in, its stored rows, its current row and the signals it emits. Table counts come from two
 * places: f->count, which reads through the dataset's own transaction, and f->countElsewhere.
 * Failures are checked by catching fb::Error and comparing its message. The last test compares
 * those messages with fixed Turkish texts.
 */
#include "SenetFixture.h"

#include "fb/Error.h"
#include "fb/ModifySql.h"
#include "fb/Query.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Reads the ID column of every stored row in row order, so a test can check the whole order of the
// dataset with one QCOMPARE.
QList<qint64> ids(fb::Dataset &dataset)
{
    QList<qint64> result;
    for (int row = 0; row < dataset.recordCount(); ++row)
        result.append(dataset.row(row).integer(dataset.fieldIndex(u"ID"_s)));
    return result;
}

// GEN_ID with a step of 0 returns the generator's current value without advancing it, so calling
// this costs no generator value.
qint64 generatorValue(fb::Transaction &tr, const QString &generator)
{
    return fb::Query::scalar(tr, u"SELECT GEN_ID("_s + generator + u", 0) FROM RDB$DATABASE"_s).toLongLong();
}

} // namespace

class TstFbDataset : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void postWritesAtOnceVisibleElsewhereAfterCommit();
    void closeCommitsPostedRowsOfEveryTransaction();
    void generatorDrawnAtInsert();
    void editOnEmptyDatasetInserts();
    void insertPosition_data();
    void insertPosition();
    void failingPostChangesNothing_data();
    void failingPostChangesNothing();
    void failingGeneratorChangesNothing();
    void cancelInsertLeavesNothing();
    void removeDeletesAtOnce();
    void refreshAfterPostShowsTriggerValues();
    void refreshDropsRowDeletedElsewhere();
    void updateOfVanishedRowFails();
    void unchangedBlobSurvivesUpdate();
    void postWithoutRefreshKeepsEditedValues();
    void blobReadOnAccessOnly();
    void valuesAndTypesOfCurrentRow();
    void textsKeptInRows_data();
    void textsKeptInRows();
    void closingDatabaseClosesDatasets();
    void destroyInAnyOrder();
    void ownMessagesAreTurkish_data();
    void ownMessagesAreTurkish();

private:
    // Rebuilt in init and released in cleanup, so each test gets its own database, transaction and
    // datasets.
    std::unique_ptr<SenetFixture> f;
};

void TstFbDataset::init()
{
    f = std::make_unique<SenetFixture>();
}

void TstFbDataset::cleanup()
{
    f.reset();
}

// Post writes to the table at once, but only inside the fixture's transaction. Another connection
// sees the row only after commitRetaining. The transaction stays active after commitRetaining and
// after rollbackRetaining.
void TstFbDataset::postWritesAtOnceVisibleElsewhereAfterCommit()
{
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    debtors.insert();
    debtors.setValue(u"BORCLU"_s, u"Ayşe Işık"_s);
    // Until post the inserted row lives only in the edit buffer, so the table is still empty.
    QCOMPARE(f->count(u"SENET_BORCLU"_s), 0);
    debtors.post();

    QCOMPARE(debtors.state(), fb::Dataset::State::Browse);
    QCOMPARE(f->count(u"SENET_BORCLU"_s), 1); // in the dataset's own transaction
    QCOMPARE(f->countElsewhere(u"SENET_BORCLU"_s), 0);

    f->tr->commitRetaining();
    QVERIFY(f->tr->isActive());
    QCOMPARE(f->countElsewhere(u"SENET_BORCLU"_s), 1);

    debtors.edit();
    debtors.setValue(u"BORCLU"_s, u"Değişti"_s);
    debtors.post();
    // rollbackRetaining undoes only what was posted since the commitRetaining, so the committed
    // name "Ayşe Işık" comes back.
    f->tr->rollbackRetaining();
    QVERIFY(f->tr->isActive());
    fb::Query check(*f->tr);
    check.setSql(u"SELECT BORCLU FROM SENET_BORCLU"_s);
    check.exec();
    QVERIFY(check.next());
    QCOMPARE(check.value(0).toString(), u"Ayşe Işık"_s);
}

// Two transactions on one database each post one row. Closing the database commits both rather
// than rolling them back.
void TstFbDataset::closeCommitsPostedRowsOfEveryTransaction()
{
    fb::Transaction other(*f->db);
    fb::Dataset notes(other);
    f->configureNotes(notes, nullptr);
    notes.setParam(u"ID"_s, 7);

    f->debtors->open();
    f->debtors->insert();
    f->debtors->post();
    notes.open();
    notes.insert();
    notes.setValue(u"SENET_BORCLU_ID"_s, 7);
    notes.post();

    // After close both datasets are closed, and countElsewhere finds one row in each table.
    f->db->close();
    QVERIFY(!f->debtors->isOpen());
    QVERIFY(!notes.isOpen());
    QCOMPARE(f->countElsewhere(u"SENET_BORCLU"_s), 1);
    QCOMPARE(f->countElsewhere(u"SENET_TUTAR"_s), 1);
}

// Insert draws the next generator value into ID at once. For example, if the generator stands at
// 41, the new row gets ID 42 and the generator then reads 42, while the table still has no row
// until post.
void TstFbDataset::generatorDrawnAtInsert()
{
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    const qint64 before = generatorValue(*f->tr, u"GEN_SENET_BORCLU_ID"_s);
    debtors.insert();
    QCOMPARE(debtors.value(u"ID"_s).toLongLong(), before + 1);
    QCOMPARE(debtors.integer(u"ID"_s), before + 1);
    QCOMPARE(generatorValue(*f->tr, u"GEN_SENET_BORCLU_ID"_s), before + 1);
    QCOMPARE(f->count(u"SENET_BORCLU"_s), 0);
    debtors.post();
    QCOMPARE(debtors.integer(u"ID"_s), before + 1);
}

// Edit on an empty dataset has no row to change, so it switches to Insert instead, and ID is
// already filled from the generator.
void TstFbDataset::editOnEmptyDatasetInserts()
{
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    QVERIFY(debtors.isEmpty());
    debtors.edit();
    QCOMPARE(debtors.state(), fb::Dataset::State::Insert);
    QVERIFY(!debtors.isNull(u"ID"_s));
    debtors.setValue(u"TELEFON_1"_s, u"(212)555-0101"_s);
    debtors.post();
    QCOMPARE(debtors.recordCount(), 1);
    QCOMPARE(f->count(u"SENET_BORCLU"_s), 1);
}

// For three rows A, B, C, insert places the new row before the current row and append places it
// after the last row. For example, start row 1 with insert gives A, new, B, C; start row 1 with
// append gives A, B, C, new.
void TstFbDataset::insertPosition_data()
{
    QTest::addColumn<int>("startRow");
    QTest::addColumn<bool>("append");
    QTest::addColumn<int>("expectedRow");

    QTest::newRow("insert before the first") << 0 << false << 0;
    QTest::newRow("insert before the middle") << 1 << false << 1;
    QTest::newRow("insert before the last") << 2 << false << 2;
    QTest::newRow("append from the first") << 0 << true << 3;
    QTest::newRow("append from the middle") << 1 << true << 3;
}

// While the edit is open, recordCount stays 3 and the current row stays at startRow, because the
// new row joins the stored rows only at post. Post then emits rowInserted once, with the row's
// final index, and makes that index current.
void TstFbDataset::insertPosition()
{
    QFETCH(int, startRow);
    QFETCH(bool, append);
    QFETCH(int, expectedRow);
    const QList<qint64> existing = {f->addDebtor(u"A"_s), f->addDebtor(u"B"_s), f->addDebtor(u"C"_s)};
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    QVERIFY(debtors.moveTo(startRow));

    QSignalSpy inserted(&debtors, &fb::Dataset::rowInserted);
    append ? debtors.append() : debtors.insert();
    const qint64 newId = debtors.integer(u"ID"_s);
    QCOMPARE(debtors.recordCount(), 3);
    QCOMPARE(debtors.currentRow(), startRow);
    debtors.post();

    QList<qint64> expected = existing;
    expected.insert(expectedRow, newId);
    QCOMPARE(ids(debtors), expected);
    QCOMPARE(debtors.currentRow(), expectedRow);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(0).toInt(), expectedRow);
}

// Each row describes a post that the server refuses: a name longer than the BORCLU column, a
// character that win1254 cannot hold, or an update of a row locked by another transaction. message
// is a piece of text the error must contain.
void TstFbDataset::failingPostChangesNothing_data()
{
    QTest::addColumn<bool>("inserting");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("conflict");
    QTest::addColumn<QString>("message");

    const QString tooLong = u"Çok uzun bir borçlu adı yazıldı"_s;
    QTest::newRow("insert, text too long") << true << tooLong << false << u"string right truncation"_s;
    QTest::newRow("insert, character win1254 cannot hold") << true << u"李"_s << false
                                                           << u"Cannot transliterate"_s;
    QTest::newRow("update, text too long") << false << tooLong << false << u"string right truncation"_s;
    QTest::newRow("update, lock conflict") << false << u"Yeni ad"_s << true << u"conflict"_s;
}

// A refused post must leave everything as it was before: the state, the edit buffer with its
// generator key, the stored rows, the signals and the table. The same edit must then be
// correctable and postable.
void TstFbDataset::failingPostChangesNothing()
{
    QFETCH(bool, inserting);
    QFETCH(QString, name);
    QFETCH(bool, conflict);
    QFETCH(QString, message);

    const qint64 existing = f->addDebtor(u"Mevcut"_s);
    fb::Dataset &debtors = *f->debtors;
    debtors.open();

    // Another desk holds the row under an uncommitted update.
    fb::Transaction rival(*f->db);
    fb::Query hold(rival);
    // The rival's uncommitted update locks the existing row, so the dataset's UPDATE of that row
    // meets a lock conflict. Only the conflict row runs it.
    if (conflict) {
        hold.setSql(u"UPDATE SENET_BORCLU SET TELEFON_1 = 'x' WHERE ID = :ID"_s);
        hold.setParam(u"ID"_s, existing);
        hold.exec();
    }

    inserting ? debtors.insert() : debtors.edit();
    const fb::Dataset::State editState = debtors.state();
    const qint64 key = debtors.integer(u"ID"_s);
    debtors.setValue(u"BORCLU"_s, name);
    debtors.setValue(u"TELEFON_1"_s, u"(312)555-0000"_s);
    QSignalSpy stateSpy(&debtors, &fb::Dataset::stateChanged);
    QSignalSpy rowSpy(&debtors, &fb::Dataset::rowInserted);

    try {
        debtors.post();
        QFAIL("post should fail");
    } catch (const fb::Error &e) {
        QVERIFY2(e.message().contains(message), qPrintable(e.message()));
        QCOMPARE(e.isLockConflict(), conflict);
    }

    QCOMPARE(debtors.state(), editState);
    QCOMPARE(debtors.value(u"BORCLU"_s).toString(), name);
    QCOMPARE(debtors.text(u"TELEFON_1"_s), u"(312)555-0000"_s);
    QCOMPARE(debtors.integer(u"ID"_s), key);
    // Only the existing row is stored, because an inserted row is added to the stored rows only
    // when its post succeeds.
    QCOMPARE(debtors.recordCount(), 1);
    QCOMPARE(debtors.currentRow(), 0);
    QCOMPARE(debtors.row(0).text(debtors.fieldIndex(u"BORCLU"_s)), u"Mevcut"_s);
    QCOMPARE(stateSpy.count(), 0);
    QCOMPARE(rowSpy.count(), 0);

    fb::Query check(*f->tr);
    check.setSql(u"SELECT COUNT(*), MAX(BORCLU), MAX(TELEFON_1) FROM SENET_BORCLU"_s);
    check.exec();
    QVERIFY(check.next());
    QCOMPARE(check.value(0).toInt(), 1);
    QCOMPARE(check.value(1).toString(), u"Mevcut"_s);
    // TELEFON_1 is still null, so the refused post left no partial write behind.
    QVERIFY(check.value(2).isNull());

    // The failed post can be corrected and retried in the same edit.
    rival.rollback();
    debtors.setValue(u"BORCLU"_s, u"Düzeltildi"_s);
    debtors.post();
    QCOMPARE(debtors.state(), fb::Dataset::State::Browse);
    QCOMPARE(debtors.text(u"BORCLU"_s), u"Düzeltildi"_s);
    // Insert adds a second row, while edit rewrites the existing one.
    QCOMPARE(f->count(u"SENET_BORCLU"_s), inserting ? 2 : 1);
}

// A generator that does not exist makes insert throw, and the dataset stays in Browse instead of
// being left half in Insert.
void TstFbDataset::failingGeneratorChangesNothing()
{
    fb::Dataset &debtors = *f->debtors;
    debtors.setGenerator(u"GEN_MISSING"_s);
    debtors.open();
    QVERIFY_THROWS_EXCEPTION(fb::Error, debtors.insert());
    QCOMPARE(debtors.state(), fb::Dataset::State::Browse);
}

// Cancelling an insert drops the new row, puts the current row back at row 0 and emits afterCancel
// once. Cancelling an edit restores the stored value.
void TstFbDataset::cancelInsertLeavesNothing()
{
    f->addDebtor(u"A"_s);
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    QSignalSpy cancelled(&debtors, &fb::Dataset::afterCancel);
    debtors.insert();
    debtors.setValue(u"BORCLU"_s, u"Vazgeçilen"_s);
    debtors.cancel();
    QCOMPARE(debtors.state(), fb::Dataset::State::Browse);
    QCOMPARE(debtors.recordCount(), 1);
    QCOMPARE(debtors.currentRow(), 0);
    QCOMPARE(debtors.text(u"BORCLU"_s), u"A"_s);
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(f->count(u"SENET_BORCLU"_s), 1);

    debtors.edit();
    debtors.setValue(u"BORCLU"_s, u"Vazgeçilen"_s);
    debtors.cancel();
    QCOMPARE(debtors.text(u"BORCLU"_s), u"A"_s);
}

// Remove deletes the row in the table at once and emits rowRemoved with the removed row's index.
// The current index stays where it was, so the next row becomes current; removing the last row
// moves the current row up. Once the dataset is empty the current row is -1, and a further remove
// throws.
void TstFbDataset::removeDeletesAtOnce()
{
    const qint64 a = f->addDebtor(u"A"_s);
    const qint64 b = f->addDebtor(u"B"_s);
    const qint64 c = f->addDebtor(u"C"_s);
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    debtors.moveTo(1);
    QSignalSpy removed(&debtors, &fb::Dataset::rowRemoved);
    debtors.remove();
    QCOMPARE(f->count(u"SENET_BORCLU"_s), 2);
    QCOMPARE(ids(debtors), (QList<qint64>{a, c}));
    QCOMPARE(debtors.currentRow(), 1);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).toInt(), 1);
    Q_UNUSED(b);

    debtors.remove(); // the last row: the current row moves up
    QCOMPARE(debtors.currentRow(), 0);
    debtors.remove();
    QVERIFY(debtors.isEmpty());
    QCOMPARE(debtors.currentRow(), -1);
    QVERIFY_THROWS_EXCEPTION(fb::Error, debtors.remove());
    QCOMPARE(f->count(u"SENET_BORCLU"_s), 0);
}

// After post, the refresh statement reads back values that a trigger set. ETIKET is null in the
// edit buffer, but afterwards reads "B-<id>", both through the current row and in stored row 0.
void TstFbDataset::refreshAfterPostShowsTriggerValues()
{
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    debtors.insert();
    const qint64 id = debtors.integer(u"ID"_s);
    QVERIFY(debtors.isNull(u"ETIKET"_s));
    debtors.post();
    QCOMPARE(debtors.text(u"ETIKET"_s), u"B-%1"_s.arg(id));
    QCOMPARE(debtors.row(0).text(debtors.fieldIndex(u"ETIKET"_s)), u"B-%1"_s.arg(id));

    // refresh() reads a change made elsewhere into the current row.
    fb::Query update(*f->tr);
    update.setSql(u"UPDATE SENET_BORCLU SET BORCLU = 'Dışarıda' WHERE ID = :ID"_s);
    update.setParam(u"ID"_s, id);
    update.exec();
    QSignalSpy changed(&debtors, &fb::Dataset::rowChanged);
    debtors.refresh();
    QCOMPARE(debtors.text(u"BORCLU"_s), u"Dışarıda"_s);
    QCOMPARE(changed.count(), 1);
}

// The row is deleted with executeImmediate on the database, outside the dataset. Refresh then
// finds the current row gone, removes it from the stored rows and moves the current row to the one
// row left.
void TstFbDataset::refreshDropsRowDeletedElsewhere()
{
    f->addDebtor(u"A"_s);
    const qint64 b = f->addDebtor(u"B"_s);
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    debtors.moveTo(1);
    f->db->executeImmediate(u"DELETE FROM SENET_BORCLU WHERE ID = %1"_s.arg(b));
    debtors.refresh();
    QCOMPARE(debtors.recordCount(), 1);
    QCOMPARE(debtors.currentRow(), 0);
}

// Once the row has been deleted, the dataset's update changes no row. Post throws, the dataset
// stays in Edit, and the table stays empty.
void TstFbDataset::updateOfVanishedRowFails()
{
    const qint64 id = f->addDebtor(u"A"_s);
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    f->db->executeImmediate(u"DELETE FROM SENET_BORCLU WHERE ID = %1"_s.arg(id));
    debtors.edit();
    debtors.setValue(u"BORCLU"_s, u"Yok"_s);
    QVERIFY_THROWS_EXCEPTION(fb::Error, debtors.post());
    QCOMPARE(debtors.state(), fb::Dataset::State::Edit);
    QCOMPARE(f->count(u"SENET_BORCLU"_s), 0);
}

// The blob text is 40000 characters, "ğüşiöçı " repeated 5000 times, after a short prefix. Editing
// another field and posting must keep the blob, including after a fullRefresh. Setting an empty
// QVariant makes it null.
void TstFbDataset::unchangedBlobSurvivesUpdate()
{
    const QString notes = u"Uzun not: "_s + QString(u"ğüşiöçı "_s).repeated(5000);
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    debtors.insert();
    debtors.setValue(u"NOTLAR"_s, notes);
    debtors.post();
    QCOMPARE(debtors.value(u"NOTLAR"_s).toString(), notes);

    debtors.edit();
    QCOMPARE(debtors.value(u"NOTLAR"_s).toString(), notes); // the edit buffer reads it too
    debtors.setValue(u"BORCLU"_s, u"Başka"_s);
    debtors.post();
    QCOMPARE(debtors.value(u"NOTLAR"_s).toString(), notes);
    debtors.fullRefresh();
    QCOMPARE(debtors.value(u"NOTLAR"_s).toString(), notes);

    debtors.edit();
    debtors.setValue(u"NOTLAR"_s, QVariant());
    debtors.post();
    QVERIFY(debtors.isNull(u"NOTLAR"_s));
}

// With refreshSql cleared, post keeps the edit buffer values as the stored row. The text "1234.56"
// is held as Decimal{123456, -2}, that is 123456 × 10^-2. YAZDIR, which a trigger sets, stays null
// until fullRefresh rereads the row.
void TstFbDataset::postWithoutRefreshKeepsEditedValues()
{
    fb::ModifySql sql = fb::ModifySql::forTable(u"SENET_TUTAR"_s, SenetFixture::noteColumns());
    sql.refreshSql.clear();
    fb::Dataset notes(*f->tr);
    notes.setSelectSql(u"SELECT * FROM SENET_TUTAR"_s);
    notes.setModifySql(sql);
    notes.setGenerator(u"GEN_SENET_TUTAR_ID"_s);
    notes.open();
    notes.append();
    notes.setValue(u"TUTAR"_s, u"1234.56"_s);
    notes.setValue(u"VADE_TARIHI"_s, QDate(2025, 1, 31));
    notes.setValue(u"NOTLAR"_s, u"Kısa not"_s);
    notes.post();

    QCOMPARE(notes.decimal(u"TUTAR"_s), (fb::Decimal{123456, -2}));
    QCOMPARE(notes.date(u"VADE_TARIHI"_s), QDate(2025, 1, 31));
    QCOMPARE(notes.value(u"NOTLAR"_s).toString(), u"Kısa not"_s);
    QVERIFY(notes.isNull(u"YAZDIR"_s)); // the trigger's value is not seen without a refresh
    notes.fullRefresh();
    QCOMPARE(notes.text(u"YAZDIR"_s), u"False"_s);
    QCOMPARE(notes.value(u"NOTLAR"_s).toString(), u"Kısa not"_s);
}

// Three 4 MiB blobs are committed from a separate transaction. After open the buffers hold under 1
// MiB, so blob contents are read only when a value is asked for, through the current row or
// through any stored row.
void TstFbDataset::blobReadOnAccessOnly()
{
    const QByteArray big(4 * 1024 * 1024, 'x');
    fb::Transaction writer(*f->db);
    fb::Query insert(writer);
    insert.setSql(u"INSERT INTO SENET_BORCLU (ID, NOTLAR) VALUES (:ID, :NOTLAR)"_s);
    for (int id = 1; id <= 3; ++id) {
        insert.setParam(u"ID"_s, id);
        insert.setParam(u"NOTLAR"_s, big);
        insert.exec();
    }
    writer.commit();

    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    QCOMPARE(debtors.recordCount(), 3);
    QVERIFY2(debtors.bufferBytes() < 1024 * 1024, "blobs are not loaded with the rows");
    QCOMPARE(debtors.value(u"NOTLAR"_s).toString().size(), big.size());
    QCOMPARE(debtors.row(2).value(debtors.fieldIndex(u"NOTLAR"_s)).toString().size(), big.size());
}

void TstFbDataset::valuesAndTypesOfCurrentRow()
{
    const qint64 debtor = f->addDebtor(u"A"_s);
    f->addNote(debtor, u"2024-12-31"_s, u"-0.05"_s);
    fb::Dataset &notes = *f->notes;
    f->debtors->open(); // opens the detail too
    QVERIFY(notes.isOpen());
    QCOMPARE(notes.recordCount(), 1);

    const int tutar = notes.fieldIndex(u"tutar"_s);
    QCOMPARE(notes.fields().at(tutar).type, fb::Field::Type::Decimal);
    QCOMPARE(notes.fields().at(tutar).scale, -2);
    QCOMPARE(notes.value(u"TUTAR"_s), QVariant(-0.05));
    QCOMPARE(notes.decimal(u"TUTAR"_s), (fb::Decimal{-5, -2}));
    QCOMPARE(notes.text(u"TUTAR"_s), u"-0.05"_s);
    QCOMPARE(notes.text(u"VADE_TARIHI"_s), u"31.12.2024"_s);
    QCOMPARE(notes.value(u"VADE_TARIHI"_s), QVariant(QDate(2024, 12, 31)));
    QCOMPARE(notes.integer(u"SENET_BORCLU_ID"_s), debtor);
    QCOMPARE(notes.value(u"SENET_BORCLU_ID"_s).typeId(), QMetaType::LongLong);
    QVERIFY(notes.isNull(u"NOTLAR"_s));
    QVERIFY(!notes.value(u"NOTLAR"_s).isValid());
    QCOMPARE(notes.text(u"NOTLAR"_s), QString());
    QVERIFY_THROWS_EXCEPTION(fb::Error, notes.value(u"YOK"_s));
    QVERIFY_THROWS_EXCEPTION(fb::Error, notes.setValue(u"TUTAR"_s, 1));
}

// The rows cover text with one-, two-, three- and four-byte UTF-8 characters, a byte order mark,
// an empty string, and trailing blanks.
void TstFbDataset::textsKeptInRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << u""_s;
    QTest::newRow("ascii longer than a word") << u"(212)555-0101 ABCD"_s;
    QTest::newRow("turkish") << u"Şğüİıöç ŞĞÜIÖÇ"_s;
    QTest::newRow("ascii run after turkish") << u"ğ abcdefghijklmnop"_s;
    QTest::newRow("three-byte characters") << u"中文 €"_s;
    QTest::newRow("four-byte characters") << u"a😀b😀c"_s;
    QTest::newRow("leading byte order mark") << u"\uFEFFa"_s;
    QTest::newRow("trailing blanks of varchar kept") << u"ab  "_s;
}

// The stored row's rawText must equal the inserted text exactly, trailing blanks of the VARCHAR
// included. Through a CHAR(30) cast, text() strips the trailing spaces, which is why the expected
// value has its trailing spaces removed too. For "ab  " this means the blanks go along with the
// padding. A null CHAR stays null.
void TstFbDataset::textsKeptInRows()
{
    QFETCH(QString, text);
    fb::Query insert(*f->tr);
    insert.setSql(u"INSERT INTO SENET_BORCLU (ID, TELEFON_1) VALUES (1, :T)"_s);
    insert.setParam(u"T"_s, text);
    insert.exec();
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    const int column = debtors.fieldIndex(u"TELEFON_1"_s);
    QCOMPARE(debtors.row(0).rawText(column), QStringView(text));
    QCOMPARE(debtors.value(u"TELEFON_1"_s).toString(), text);
    QVERIFY(!debtors.row(0).isNull(column));

    // CHAR pads; only the padding goes.
    fb::Dataset padded(*f->tr);
    padded.setSelectSql(u"SELECT CAST(TELEFON_1 AS CHAR(30)) AS C, CAST(NULL AS CHAR(3)) AS N"
                        " FROM SENET_BORCLU"_s);
    padded.open();
    QCOMPARE(padded.text(u"C"_s), QString(text).remove(QRegularExpression(u" +$"_s)));
    QVERIFY(padded.isNull(u"N"_s));
}

// Closing the database closes the master and its detail and emits rowsReset once on the master.
// Reopening both reads the committed row again.
void TstFbDataset::closingDatabaseClosesDatasets()
{
    f->addDebtor(u"A"_s);
    f->debtors->open();
    QVERIFY(f->notes->isOpen());
    QSignalSpy reset(f->debtors.get(), &fb::Dataset::rowsReset);
    f->db->close();
    QVERIFY(!f->debtors->isOpen());
    QVERIFY(!f->notes->isOpen());
    QCOMPARE(reset.count(), 1);

    f->db->open();
    f->debtors->open();
    QCOMPARE(f->debtors->recordCount(), 1);
}

// The database is destroyed while the master is in Edit, which closes the dataset. The
// transaction, source and datasets are then released one by one, with the master before its
// detail.
void TstFbDataset::destroyInAnyOrder()
{
    f->addDebtor(u"A"_s);
    f->debtors->open();
    f->debtors->edit();
    f->db.reset();
    QVERIFY(!f->debtors->isOpen());
    f->tr.reset();
    f->debtorSource.reset();
    f->debtors.reset(); // before its detail
    f->notes.reset();
}

// Each tag names the failure that ownMessagesAreTurkish provokes. The expected text must match the
// error message exactly.
void TstFbDataset::ownMessagesAreTurkish_data()
{
    QTest::addColumn<QString>("expected");
    QTest::newRow("update of a row deleted elsewhere") << u"Güncellenecek kayıt bulunamadı; silinmiş olabilir."_s;
    QTest::newRow("moving in a closed dataset") << u"Kayıtlar kapalı."_s;
    QTest::newRow("unknown field") << u"\"YOK\" alanı bulunamadı."_s;
    QTest::newRow("value outside an edit") << u"Kayıt düzenleme ya da ekleme durumunda değil."_s;
    QTest::newRow("editing read-only rows") << u"Bu kayıtlar yalnızca okunabilir; değiştirilemez."_s;
    QTest::newRow("deleting from no rows") << u"Silinecek kayıt yok."_s;
    QTest::newRow("closed database") << u"Veri tabanı açık değil."_s;
}

// The branch is chosen by the data tag, so each tag here must match a tag in the _data function
// character for character.
void TstFbDataset::ownMessagesAreTurkish()
{
    QFETCH(QString, expected);
    const QString failure = QString::fromUtf8(QTest::currentDataTag());
    const qint64 id = f->addDebtor(u"A"_s);
    fb::Dataset &debtors = *f->debtors;
    // This dataset has only a select statement and no modify statements, so edit is refused as
    // read-only.
    fb::Dataset readOnly(*f->tr);
    readOnly.setSelectSql(u"select * from senet_borclu"_s);
    try {
        if (failure == u"update of a row deleted elsewhere") {
            debtors.open();
            f->db->executeImmediate(u"DELETE FROM SENET_BORCLU WHERE ID = %1"_s.arg(id));
            debtors.edit();
            debtors.post();
        } else if (failure == u"moving in a closed dataset") {
            debtors.next();
        } else if (failure == u"unknown field") {
            debtors.open();
            debtors.text(u"YOK"_s);
        } else if (failure == u"value outside an edit") {
            debtors.open();
            debtors.setValue(u"BORCLU"_s, u"B"_s);
        } else if (failure == u"editing read-only rows") {
            readOnly.open();
            readOnly.edit();
        } else if (failure == u"deleting from no rows") {
            f->db->executeImmediate(u"DELETE FROM SENET_BORCLU"_s);
            debtors.open();
            debtors.remove();
        } else {
            // With the database closed, starting the transaction must throw the closed-database
            // message.
            f->db->close();
            f->tr->start();
        }
        QFAIL("no error");
    } catch (const fb::Error &error) {
        QCOMPARE(error.message(), expected);
    }
}

QTEST_GUILESS_MAIN(TstFbDataset)
#include "tst_fb_dataset.moc"
