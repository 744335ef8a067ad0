/*
 * Tests the company data module TFrm_DataModule against its own freshly created and seeded
 * database for each test. Each test builds a Company, which creates the file in a temporary folder
 * and writes the schema and seed rows through a separate connection. The Company then closes that
 * connection and opens the module as the login does. Most tests check the module's datasets and
 * also what a separate connection reads after commit, through CommittedReads, so pending work can
 * be told apart from saved work. Helpers map a row name from the data tables to a dataset member,
 * so one test body covers several datasets.
 */
#include "CommittedReads.h"
#include "data/DatabaseSchema.h"
#include "data/TFrm_DataModule.h"

#include "fb/ConcurrentChange.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The same user and password are passed to the creating connection, to each module and to every
// committed read.
const QString user = u"SYSDBA"_s;
const QString password = u"test"_s;

// Debtors 1..4, notes 1..5 and collections 1..3 in generator order:
// debtor 1 has notes and collections, 2 only notes, 3 nothing, 4 only a
// collection. Notes are inserted out of due-date order on purpose.
const QStringList seedStatements = {
    u"INSERT INTO SENET_BORCLU (ID, BORCLU, KEFIL, TELEFON_1, OZEL_KOD, NOTLAR) VALUES "
    "(NEXT VALUE FOR GEN_SENET_BORCLU_ID, 'ALİ YILMAZ', 'VELİ KAYA', '(212)555-0001', 'A', 'borçlu notu')"_s,
    u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID, 'AYŞE DEMİR')"_s,
    u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID, 'CAN ÖZ')"_s,
    u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID, 'DENİZ AK')"_s,
    u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, VADE_TARIHI, TUTAR, YAZDIR, NOTLAR, ODENDI) VALUES "
    "(NEXT VALUE FOR GEN_SENET_TUTAR_ID, 1, '2024-03-01', 100.00, 'True', 'senet notu 1', 0)"_s,
    u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, VADE_TARIHI, TUTAR, YAZDIR, ODENDI) VALUES "
    "(NEXT VALUE FOR GEN_SENET_TUTAR_ID, 1, '2024-01-15', 50.25, NULL, 0)"_s,
    u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, VADE_TARIHI, TUTAR, YAZDIR, ODENDI) VALUES "
    "(NEXT VALUE FOR GEN_SENET_TUTAR_ID, 1, '2024-02-10', 25.00, 'False', 0)"_s,
    u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, VADE_TARIHI, TUTAR, YAZDIR, ODENDI) VALUES "
    "(NEXT VALUE FOR GEN_SENET_TUTAR_ID, 1, '2024-04-01', 10.00, 'True', 1)"_s,
    u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, VADE_TARIHI, TUTAR, YAZDIR, ODENDI) VALUES "
    "(NEXT VALUE FOR GEN_SENET_TUTAR_ID, 2, '2024-05-01', 200.00, 'True', 0)"_s,
    u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TARIH, TUTAR) VALUES "
    "(NEXT VALUE FOR GEN_SENET_TAHSILAT_ID, 1, '2024-02-01', 30.00)"_s,
    u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TARIH, TUTAR) VALUES "
    "(NEXT VALUE FOR GEN_SENET_TAHSILAT_ID, 1, '2024-01-05', 20.00)"_s,
    u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TARIH, TUTAR) VALUES "
    "(NEXT VALUE FOR GEN_SENET_TAHSILAT_ID, 4, '2024-03-03', 40.00)"_s,
};

using Ids = QList<qint64>;

// A seeded company database of its own for one test, with the module
// attached as the login leaves it.
class Company
{
public:
    // The seed is written and the creating connection closed before the module opens, so the
    // module starts on a committed, seeded file. The IDs the tests expect assume the seed rows
    // took generator values in statement order.
    Company()
    {
        // The file lives inside the QTemporaryDir, which by default deletes its folder when it is
        // destroyed.
        path = dir.filePath(u"DATA.FDB"_s);
        fb::Database creator;
        creator.setParams({path, user, password});
        creator.create();
        DatabaseSchema::createCompany(creator);
        for (const QString &statement : seedStatements)
            creator.executeImmediate(statement);
        creator.close();
        module = openModule();
    }

    // Gives a second, independent module on the same file, as another program instance would have
    // it. The caller owns the returned module.
    std::unique_ptr<TFrm_DataModule> openModule() const
    {
        auto opened = std::make_unique<TFrm_DataModule>(user, password);
        opened->openDatabase(path);
        return opened;
    }

    // What another program instance would read now.
    QVariant committed(const QString &sql) const
    {
        // Opens a connection of its own with the Company's credentials and returns the first value
        // of the query, so it shows only what has been committed.
        return CommittedReads::scalar({path, user, password}, sql);
    }

    // Writes and commits through a connection of its own, so the module sees the change only when
    // its own reading picks it up.
    void execCommitted(const QString &sql) const
    {
        CommittedReads::execute({path, user, password}, sql);
    }

    // Declared before path and module, so it is built first and destroyed last: the module is gone
    // before the folder and its file are removed.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TFrm_DataModule> module;
};

// Collects one column of every row, by row index, in dataset order, which is the order the tests
// compare against. The field defaults to ID.
Ids columnIds(const fb::Dataset &dataset, const QString &field = u"ID"_s)
{
    const int column = dataset.fieldIndex(field);
    Ids ids;
    for (int row = 0; row < dataset.recordCount(); ++row)
        ids << dataset.value(row, column).toLongLong();
    return ids;
}

// Maps a data-row name to the module's dataset. Any name not listed, including Tbl_Senet_Borclu
// itself, falls through to Tbl_Senet_Borclu.
fb::Dataset &editableDataset(TFrm_DataModule &module, const QString &name)
{
    if (name == u"Tbl_Cari_Kart")
        return module.Tbl_Cari_Kart;
    if (name == u"Tbl_Senet_Ayar")
        return module.Tbl_Senet_Ayar;
    if (name == u"Tbl_Tanimlar")
        return module.Tbl_Tanimlar;
    if (name == u"Tbl_Senet_Tahsilat")
        return module.Tbl_Senet_Tahsilat;
    if (name == u"Tbl_Senet_Tutar")
        return module.Tbl_Senet_Tutar;
    return module.Tbl_Senet_Borclu;
}

// Maps a data-row name to a join dataset. Any other name, Tbl_Tum_Senetler included, falls through
// to Tbl_Tum_Senetler.
fb::Dataset &joinDataset(TFrm_DataModule &module, const QString &name)
{
    if (name == u"Tbl_Vadesi_Gelen")
        return module.Tbl_Vadesi_Gelen;
    if (name == u"Tbl_Senet_Vade_Liste")
        return module.Tbl_Senet_Vade_Liste;
    return module.Tbl_Tum_Senetler;
}

// Makes the given debtor current in the master dataset, which the detail datasets are expected to
// follow. If the ID is not found, a test failure is recorded.
void locateDebtor(TFrm_DataModule &module, qint64 id)
{
    QVERIFY(module.Tbl_Senet_Borclu.locate(u"ID"_s, id));
}

} // namespace

class TestDataModule : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowDatasetsStartOnFirstDebtor();
    void editableDatasetsWriteEveryColumn_data();
    void editableDatasetsWriteEveryColumn();
    void detailsFollowDebtor_data();
    void detailsFollowDebtor();
    void debtorRowIsReadAgainAfterDetailPost_data();
    void debtorRowIsReadAgainAfterDetailPost();
    void joinRowsExposeNoteKeyAndRemarks_data();
    void joinRowsExposeNoteKeyAndRemarks();
    void refreshingAJoinRowReadsItsNote_data();
    void refreshingAJoinRowReadsItsNote();
    void balanceListsDebtorsWithMovements();
    void reportSelectTakesNamedParameters();
    void uncommittedNoteReachesListsAfterCommitAndReopen();
    void exitClearsPrintSelectionAndCommits();
    void destroyedModuleCommitsPendingWork();
    void deletedDebtorReturnsOnRollback();
    void choosingCardCopiesItIntoDebtor();
    void lockConflictFailsAtOnceKeepingEdit();
};

// After openMainWindowDatasets the master holds debtors 1 to 4 and sits on debtor 1. The details
// therefore hold debtor 1's four notes and two collections, and the definitions and settings
// tables hold one row each.
void TestDataModule::mainWindowDatasetsStartOnFirstDebtor()
{
    Company company;
    TFrm_DataModule &module = *company.module;
    module.openMainWindowDatasets();

    QCOMPARE(columnIds(module.Tbl_Senet_Borclu), Ids({1, 2, 3, 4}));
    QCOMPARE(module.Tbl_Senet_Borclu.integer(u"ID"_s), 1);
    QCOMPARE(module.Tbl_Senet_Tutar.recordCount(), 4);
    QCOMPARE(module.Tbl_Senet_Tahsilat.recordCount(), 2);
    QCOMPARE(module.Tbl_Tanimlar.recordCount(), 1);
    QCOMPARE(module.Tbl_Senet_Ayar.recordCount(), 1);
}

// textColumn is one text column of each table, written, changed and read back. table is the SQL
// table name used for the committed check.
void TestDataModule::editableDatasetsWriteEveryColumn_data()
{
    QTest::addColumn<QString>("dataset");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("textColumn");
    QTest::newRow("Tbl_Cari_Kart") << u"Tbl_Cari_Kart"_s << u"BORCLU"_s << u"TELEFON_3"_s;
    QTest::newRow("Tbl_Senet_Borclu") << u"Tbl_Senet_Borclu"_s << u"SENET_BORCLU"_s << u"KEFIL2_VN"_s;
    QTest::newRow("Tbl_Senet_Tutar") << u"Tbl_Senet_Tutar"_s << u"SENET_TUTAR"_s << u"CIKIS_YERI"_s;
    QTest::newRow("Tbl_Senet_Tahsilat") << u"Tbl_Senet_Tahsilat"_s << u"SENET_TAHSILAT"_s << u"TAHSILAT_NO"_s;
    QTest::newRow("Tbl_Senet_Ayar") << u"Tbl_Senet_Ayar"_s << u"SENET_AYAR"_s << u"MAHKEME"_s;
    QTest::newRow("Tbl_Tanimlar") << u"Tbl_Tanimlar"_s << u"TANIMLAR"_s << u"GENEL_NOT"_s;
}

// Insert, update and delete of each editable dataset: a column missing from
// or misspelt in its statements fails here, not in a window.
void TestDataModule::editableDatasetsWriteEveryColumn()
{
    QFETCH(QString, dataset);
    QFETCH(QString, table);
    QFETCH(QString, textColumn);
    Company company;
    TFrm_DataModule &module = *company.module;
    module.openMainWindowDatasets();
    fb::Dataset &rows = editableDataset(module, dataset);
    rows.open();
    // The row count before the insert; after the insert and the delete it must come back to this
    // value.
    const int before = rows.recordCount();

    // The new row already has its ID right after append, before post, and post must keep that same
    // ID.
    rows.append();
    const qint64 id = rows.integer(u"ID"_s);
    // Detail tables need a parent row, and debtor 1 exists in the seed. Datasets without this
    // column report a negative index and skip it.
    if (rows.fieldIndex(u"SENET_BORCLU_ID"_s) >= 0)
        rows.setValue(u"SENET_BORCLU_ID"_s, 1);
    rows.setValue(textColumn, u"İLK"_s);
    rows.post();
    QCOMPARE(rows.integer(u"ID"_s), id);

    rows.edit();
    rows.setValue(textColumn, u"SONRAKİ"_s);
    rows.post();
    // fullRefresh reruns the select, so the value compared comes from the database and not from
    // the edit buffer. locate is needed because the rerun may leave another row current.
    rows.fullRefresh();
    QVERIFY(rows.locate(u"ID"_s, id));
    QCOMPARE(rows.text(textColumn), u"SONRAKİ"_s);

    rows.remove();
    QCOMPARE(rows.recordCount(), before);
    // Commits the four module transactions named here, so the delete reaches the separate
    // committed read whichever one the dataset writes through.
    module.Transaction.commitRetaining();
    module.Transaction1.commitRetaining();
    module.Tr_Tanim.commitRetaining();
    module.Tr_Senet_Ayar.commitRetaining();
    QCOMPARE(company.committed(u"SELECT COUNT(*) FROM "_s + table + u" WHERE ID = "_s
                               + QString::number(id)).toInt(), 0);
}

// Worked case for debtor 1. By due date its notes are 2 (Jan 15), 3 (Feb 10), 1 (Mar 1) and 4 (Apr
// 1). By date its collections are 2 (Jan 5) and 1 (Feb 1). Only notes 1 and 4 have YAZDIR 'True'
// (note 2 is null, note 3 'False'), so the printed total is 100.00 + 10.00 = 110.00, and note 4
// counts even though ODENDI is 1. A null QString stands for an expected null TOPLAM when no note
// is printed.
void TestDataModule::detailsFollowDebtor_data()
{
    QTest::addColumn<qint64>("debtor");
    QTest::addColumn<Ids>("notes");       // by due date
    QTest::addColumn<Ids>("collections"); // by date
    QTest::addColumn<Ids>("printed");     // YAZDIR 'True' only, by due date
    QTest::addColumn<QString>("printedTotal");

    QTest::newRow("notes, null and False flags, collections")
        << qint64(1) << Ids{2, 3, 1, 4} << Ids{2, 1} << Ids{1, 4} << u"110.00"_s;
    QTest::newRow("notes only") << qint64(2) << Ids{5} << Ids{} << Ids{5} << u"200.00"_s;
    QTest::newRow("nothing") << qint64(3) << Ids{} << Ids{} << Ids{} << QString();
    QTest::newRow("collections only") << qint64(4) << Ids{} << Ids{3} << Ids{} << QString();
}

void TestDataModule::detailsFollowDebtor()
{
    QFETCH(qint64, debtor);
    QFETCH(Ids, notes);
    QFETCH(Ids, collections);
    QFETCH(Ids, printed);
    QFETCH(QString, printedTotal);

    Company company;
    TFrm_DataModule &module = *company.module;
    module.openMainWindowDatasets();
    // The two report datasets are opened here. The test expects them to track the current debtor
    // like the other details.
    module.Tbl_Rapor.open();
    module.Tbl_TRapor.open();
    module.Tbl_Senet_Borclu.last(); // the details must follow every move, not only the first

    locateDebtor(module, debtor);
    QCOMPARE(columnIds(module.Tbl_Senet_Tutar), notes);
    QCOMPARE(columnIds(module.Tbl_Senet_Tahsilat), collections);
    QCOMPARE(columnIds(module.Tbl_Rapor), printed);
    // Tbl_TRapor holds one summary row in every case here: ADET is the number of printed notes and
    // TOPLAM their sum.
    QCOMPARE(module.Tbl_TRapor.recordCount(), 1);
    QCOMPARE(module.Tbl_TRapor.integer(u"ADET"_s), printed.size());
    if (printedTotal.isNull())
        QVERIFY(module.Tbl_TRapor.isNull(u"TOPLAM"_s));
    else
        QCOMPARE(module.Tbl_TRapor.decimal(u"TOPLAM"_s).toString(), printedTotal);
}

void TestDataModule::debtorRowIsReadAgainAfterDetailPost_data()
{
    QTest::addColumn<QString>("detail");
    QTest::newRow("note") << u"Tbl_Senet_Tutar"_s;
    QTest::newRow("collection") << u"Tbl_Senet_Tahsilat"_s;
}

void TestDataModule::debtorRowIsReadAgainAfterDetailPost()
{
    QFETCH(QString, detail);
    Company company;
    TFrm_DataModule &module = *company.module;
    module.openMainWindowDatasets();
    // The phone is changed and committed elsewhere, but the module still shows the value it read
    // at open.
    company.execCommitted(u"UPDATE SENET_BORCLU SET TELEFON_1 = '(312)444-0000' WHERE ID = 1"_s);
    QCOMPARE(module.Tbl_Senet_Borclu.text(u"TELEFON_1"_s), u"(212)555-0001"_s);

    fb::Dataset &details = detail == u"Tbl_Senet_Tutar" ? module.Tbl_Senet_Tutar
                                                          : module.Tbl_Senet_Tahsilat;
    // Posting a detail row is expected to read the current debtor again. The master stays on ID 1
    // and picks up the committed phone.
    details.edit();
    details.setValue(u"NOTLAR"_s, u"değişti"_s);
    details.post();

    QCOMPARE(module.Tbl_Senet_Borclu.integer(u"ID"_s), 1);
    QCOMPARE(module.Tbl_Senet_Borclu.text(u"TELEFON_1"_s), u"(312)444-0000"_s);
}

void TestDataModule::joinRowsExposeNoteKeyAndRemarks_data()
{
    QTest::addColumn<QString>("dataset");
    QTest::newRow("Tbl_Vadesi_Gelen") << u"Tbl_Vadesi_Gelen"_s;
    QTest::newRow("Tbl_Senet_Vade_Liste") << u"Tbl_Senet_Vade_Liste"_s;
    QTest::newRow("Tbl_Tum_Senetler") << u"Tbl_Tum_Senetler"_s;
}

void TestDataModule::joinRowsExposeNoteKeyAndRemarks()
{
    QFETCH(QString, dataset);
    Company company;
    fb::Dataset &list = joinDataset(*company.module, dataset);
    list.open();

    QCOMPARE(list.recordCount(), 5); // one row per note; debtors without notes are absent
    // ID1 is the note's key and ID the debtor's. NOTLAR is the debtor's remark and NOTLAR1 the
    // note's, and the join keeps the two apart.
    QVERIFY(list.locate(u"ID1"_s, 1));
    QCOMPARE(list.integer(u"ID"_s), 1);
    QCOMPARE(list.text(u"BORCLU"_s), u"ALİ YILMAZ"_s);
    QCOMPARE(list.text(u"NOTLAR"_s), u"borçlu notu"_s);
    QCOMPARE(list.text(u"NOTLAR1"_s), u"senet notu 1"_s);
    QCOMPARE(list.integer(u"SENET_BORCLU_ID"_s), 1);

    // Note 5 belongs to debtor 2 and was seeded without NOTLAR, so its remark is null.
    QVERIFY(list.locate(u"ID1"_s, 5));
    QCOMPARE(list.integer(u"ID"_s), 2);
    QVERIFY(list.isNull(u"NOTLAR1"_s));

    // A remark save re-runs the list: it must stay on the same note, not on
    // the first note of the same debtor.
    QVERIFY(list.locate(u"ID1"_s, 4));
    list.fullRefresh();
    QCOMPARE(list.integer(u"ID1"_s), 4);
}

void TestDataModule::refreshingAJoinRowReadsItsNote_data()
{
    // Runs over the same three join datasets.
    joinRowsExposeNoteKeyAndRemarks_data();
}

void TestDataModule::refreshingAJoinRowReadsItsNote()
{
    QFETCH(QString, dataset);
    Company company;
    fb::Dataset &list = joinDataset(*company.module, dataset);
    list.open();
    QVERIFY(list.locate(u"ID1"_s, 3)); // the third of debtor 1's four notes
    // Note 3 is changed and committed by another connection after the list was read.
    company.execCommitted(u"UPDATE SENET_TUTAR SET NOTLAR = 'yeni not', TUTAR = 26 WHERE ID = 3"_s);

    // refresh reads the current row again. The note's columns change while the row count, the
    // position and the debtor's columns stay; TUTAR 26 reads back as 26.00.
    list.refresh();
    QCOMPARE(list.recordCount(), 5);
    QCOMPARE(list.integer(u"ID1"_s), 3);
    QCOMPARE(list.integer(u"ID"_s), 1);
    QCOMPARE(list.text(u"NOTLAR1"_s), u"yeni not"_s);
    QCOMPARE(list.decimal(u"TUTAR"_s).toString(), u"26.00"_s);
    QCOMPARE(list.text(u"NOTLAR"_s), u"borçlu notu"_s);
}

void TestDataModule::balanceListsDebtorsWithMovements()
{
    Company company;
    fb::Dataset &balance = company.module->Tbl_Bakiye_Listesi;
    balance.open();

    QStringList names;
    for (const fb::Field &field : balance.fields())
        names << field.name;
    QCOMPARE(names, QStringList({u"ID"_s, u"BORCLU"_s, u"KEFIL"_s, u"TELEFON_1"_s, u"OZEL_KOD"_s,
                                 u"SENET"_s, u"TAHSILAT"_s, u"BAKIYE"_s}));
    QCOMPARE(columnIds(balance), Ids({1, 2, 4})); // debtor 3 has neither notes nor collections

    // Expected values per row, in ID order 1, 2, 4. Debtor 1: notes 100 + 50.25 + 25 + 10 =
    // 185.25, paid note included, less collections 30 + 20 = 50.00, gives 135.25. Debtor 4 has
    // only a 40.00 collection, so 0.00 − 40.00 = −40.00. Sums with no rows read as 0.00, not null.
    struct Expected { const char16_t *senet, *tahsilat, *bakiye; };
    const Expected expected[] = {{u"185.25", u"50.00", u"135.25"},
                                 {u"200.00", u"0.00", u"200.00"},
                                 {u"0.00", u"40.00", u"-40.00"}};
    for (int row = 0; row < 3; ++row) {
        QVERIFY(balance.moveTo(row));
        QCOMPARE(balance.decimal(u"SENET"_s).toString(), QString::fromUtf16(expected[row].senet));
        QCOMPARE(balance.decimal(u"TAHSILAT"_s).toString(), QString::fromUtf16(expected[row].tahsilat));
        QCOMPARE(balance.decimal(u"BAKIYE"_s).toString(), QString::fromUtf16(expected[row].bakiye));
    }
    balance.first();
    QCOMPARE(balance.text(u"BORCLU"_s), u"ALİ YILMAZ"_s);
    QCOMPARE(balance.text(u"KEFIL"_s), u"VELİ KAYA"_s);
    QCOMPARE(balance.text(u"TELEFON_1"_s), u"(212)555-0001"_s);
    QCOMPARE(balance.text(u"OZEL_KOD"_s), u"A"_s);
}

void TestDataModule::reportSelectTakesNamedParameters()
{
    Company company;
    fb::Dataset &report = company.module->Tbl_Rapor1;
    // A select set at run time with :TARIH1 and :TARIH2 bound by name. Feb 1 to Mar 31 matches
    // note 3 (Feb 10) and note 1 (Mar 1), in due-date order.
    report.setSelectSql(u"select * from senet_tutar where (VADE_TARIHI >= :TARIH1 and "
                        "VADE_TARIHI <= :TARIH2) order by VADE_TARIHI"_s);
    report.setParam(u"TARIH1"_s, QDate(2024, 2, 1));
    report.setParam(u"TARIH2"_s, QDate(2024, 3, 31));
    report.open();
    QCOMPARE(columnIds(report), Ids({3, 1}));
}

void TestDataModule::uncommittedNoteReachesListsAfterCommitAndReopen()
{
    Company company;
    TFrm_DataModule &module = *company.module;
    module.openMainWindowDatasets();
    locateDebtor(module, 3);
    // A new note for debtor 3 is posted through the module but not committed.
    module.Tbl_Senet_Tutar.append();
    const qint64 note = module.Tbl_Senet_Tutar.integer(u"ID"_s);
    module.Tbl_Senet_Tutar.setValue(u"SENET_BORCLU_ID"_s, 3);
    module.Tbl_Senet_Tutar.setValue(u"VADE_TARIHI"_s, QDate(2024, 6, 1));
    module.Tbl_Senet_Tutar.setValue(u"TUTAR"_s, 75.5);
    module.Tbl_Senet_Tutar.post();

    // Neither the open list nor a reopened one sees the pending note.
    module.Tbl_Tum_Senetler.open();
    QVERIFY(!columnIds(module.Tbl_Tum_Senetler, u"ID1"_s).contains(note));
    module.Tbl_Tum_Senetler.close();
    module.Tbl_Tum_Senetler.open();
    QVERIFY(!columnIds(module.Tbl_Tum_Senetler, u"ID1"_s).contains(note));

    // After commitRetaining the list that is already open still lacks the note; only closing and
    // reopening it reads the committed row.
    module.Transaction.commitRetaining();
    QVERIFY(!columnIds(module.Tbl_Tum_Senetler, u"ID1"_s).contains(note));
    module.Tbl_Tum_Senetler.close();
    module.Tbl_Tum_Senetler.open();
    QVERIFY(columnIds(module.Tbl_Tum_Senetler, u"ID1"_s).contains(note));
}

void TestDataModule::exitClearsPrintSelectionAndCommits()
{
    Company company;
    TFrm_DataModule &module = *company.module;
    module.openMainWindowDatasets();
    locateDebtor(module, 3);
    module.Tbl_Senet_Borclu.edit();
    module.Tbl_Senet_Borclu.setValue(u"BORCLU"_s, u"CAN ÖZDEMİR"_s);
    module.Tbl_Senet_Borclu.post(); // neither saved nor cancelled

    // The committed count of 5 expects every note set to 'False', including the seed's null and
    // 'True' ones. closeAtExit is expected to commit that together with the pending name change,
    // and to close the database and the datasets.
    module.clearPrintSelection();
    module.closeAtExit();

    QVERIFY(!module.Database.isOpen());
    QVERIFY(!module.Tbl_Senet_Borclu.isOpen());
    QVERIFY(!module.Tbl_Tanimlar.isOpen());
    QCOMPARE(company.committed(u"SELECT COUNT(*) FROM SENET_TUTAR WHERE YAZDIR = 'False'"_s).toInt(), 5);
    QCOMPARE(company.committed(u"SELECT BORCLU FROM SENET_BORCLU WHERE ID = 3"_s).toString(),
             u"CAN ÖZDEMİR"_s);
}

void TestDataModule::destroyedModuleCommitsPendingWork()
{
    Company company;
    {
        // A second module posts an edit to debtor 1, its first row after open, and is destroyed at
        // the end of the block without any commit call. The committed read afterwards expects the
        // edit saved.
        auto other = company.openModule();
        other->Tbl_Senet_Borclu.open();
        other->Tbl_Senet_Borclu.edit();
        other->Tbl_Senet_Borclu.setValue(u"OZEL_KOD"_s, u"KAPANIŞ"_s);
        other->Tbl_Senet_Borclu.post();
    }
    QCOMPARE(company.committed(u"SELECT OZEL_KOD FROM SENET_BORCLU WHERE ID = 1"_s).toString(),
             u"KAPANIŞ"_s);
}

void TestDataModule::deletedDebtorReturnsOnRollback()
{
    Company company;
    TFrm_DataModule &module = *company.module;
    module.openMainWindowDatasets();
    locateDebtor(module, 1);

    // Removes from the front until empty, since each remove changes which rows remain. The debtor
    // row is removed only after its notes and collections are gone.
    while (!module.Tbl_Senet_Tutar.isEmpty()) {
        module.Tbl_Senet_Tutar.first();
        module.Tbl_Senet_Tutar.remove();
    }
    while (!module.Tbl_Senet_Tahsilat.isEmpty()) {
        module.Tbl_Senet_Tahsilat.first();
        module.Tbl_Senet_Tahsilat.remove();
    }
    module.Tbl_Senet_Borclu.remove();
    QCOMPARE(columnIds(module.Tbl_Senet_Borclu), Ids({2, 3, 4}));
    // Nothing is committed yet, so another connection still counts all five notes.
    QCOMPARE(company.committed(u"SELECT COUNT(*) FROM SENET_TUTAR"_s).toInt(), 5);

    // rollbackRetaining undoes the deletes. fullRefresh reruns the master so debtor 1 returns, and
    // locating it again reloads its details in their original order.
    module.Transaction.rollbackRetaining();
    module.Tbl_Senet_Borclu.fullRefresh();
    QCOMPARE(columnIds(module.Tbl_Senet_Borclu), Ids({1, 2, 3, 4}));
    locateDebtor(module, 1);
    QCOMPARE(columnIds(module.Tbl_Senet_Tutar), Ids({2, 3, 1, 4}));
    QCOMPARE(columnIds(module.Tbl_Senet_Tahsilat), Ids({2, 1}));
}

void TestDataModule::choosingCardCopiesItIntoDebtor()
{
    Company company;
    // The card is committed through another connection before the module opens its datasets. In
    // this fresh file it is expected to get ID 1.
    company.execCommitted(
        u"INSERT INTO BORCLU (ID, BORCLU, OZEL_KOD, ADRES_1, ADRES_2, VERGI_DAIRESI, VERGI_NO, "
        "TC_NO, TELEFON_1, TELEFON_2, TELEFON_3) VALUES (NEXT VALUE FOR GEN_BORCLU_ID, "
        "'ŞAHİN TİCARET', 'K1', 'ATATÜRK CAD. 5', 'KADIKÖY', 'KADIKÖY VD', '1234567890', "
        "'12345678901', '(216)111-2233', '(216)111-2234', '(532)000-1122')"_s);
    TFrm_DataModule &module = *company.module;
    module.openMainWindowDatasets();
    locateDebtor(module, 3);

    module.Tbl_Senet_Borclu.edit();
    // Posting a BORCLU_ID is expected to copy the card's name, code, address, tax and phone fields
    // into debtor 3 while its own ID stays 3.
    module.Tbl_Senet_Borclu.setValue(u"BORCLU_ID"_s, 1);
    module.Tbl_Senet_Borclu.post();

    const fb::Dataset &debtor = module.Tbl_Senet_Borclu;
    QCOMPARE(debtor.integer(u"ID"_s), 3);
    QCOMPARE(debtor.text(u"BORCLU"_s), u"ŞAHİN TİCARET"_s);
    QCOMPARE(debtor.text(u"OZEL_KOD"_s), u"K1"_s);
    QCOMPARE(debtor.text(u"ADRES_1"_s), u"ATATÜRK CAD. 5"_s);
    QCOMPARE(debtor.text(u"VERGI_NO"_s), u"1234567890"_s);
    QCOMPARE(debtor.text(u"TC_NO"_s), u"12345678901"_s);
    QCOMPARE(debtor.text(u"TELEFON_3"_s), u"(532)000-1122"_s);
}

void TestDataModule::lockConflictFailsAtOnceKeepingEdit()
{
    Company company;
    TFrm_DataModule &first = *company.module;
    first.openMainWindowDatasets();
    auto second = company.openModule();
    second->openMainWindowDatasets();

    // The first module updates debtor 1 without committing and so holds the row.
    first.Tbl_Senet_Borclu.edit();
    first.Tbl_Senet_Borclu.setValue(u"KEFIL"_s, u"BİRİNCİ"_s);
    first.Tbl_Senet_Borclu.post();

    fb::Dataset &debtors = second->Tbl_Senet_Borclu;
    debtors.edit();
    debtors.setValue(u"KEFIL"_s, u"İKİNCİ"_s);
    // The second module's post of the same row must fail at once with a lock conflict rather than
    // wait. The dataset stays in Edit with the typed value, so nothing is lost.
    try {
        debtors.post();
        QFAIL("the row is held by the other module's uncommitted update");
    } catch (const fb::Error &error) {
        QVERIFY(error.isLockConflict());
        QVERIFY(!error.message().isEmpty());
    }
    QCOMPARE(debtors.state(), fb::Dataset::State::Edit);
    QCOMPARE(debtors.text(u"KEFIL"_s), u"İKİNCİ"_s);

    // Once the holder has saved, the same edit meets the saved change and
    // keeps what was typed; read again, the row takes the edit.
    first.Transaction.commitRetaining();
    QVERIFY_THROWS_EXCEPTION(fb::ConcurrentChange, debtors.post());
    QCOMPARE(debtors.text(u"KEFIL"_s), u"İKİNCİ"_s);
    debtors.cancel();
    // After cancel, refresh must succeed and show the first module's committed value. A fresh edit
    // then posts, and after commit it is what others read.
    QVERIFY(debtors.refresh());
    QCOMPARE(debtors.text(u"KEFIL"_s), u"BİRİNCİ"_s);
    debtors.edit();
    debtors.setValue(u"KEFIL"_s, u"İKİNCİ"_s);
    debtors.post();
    second->Transaction.commitRetaining();
    QCOMPARE(company.committed(u"SELECT KEFIL FROM SENET_BORCLU WHERE ID = 1"_s).toString(),
             u"İKİNCİ"_s);
}

QTEST_GUILESS_MAIN(TestDataModule)
#include "tst_datamodule.moc"
