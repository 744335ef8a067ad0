/*
 * Checks what opening a company file through TFrm_DataModule does to a file made by an earlier
 * version. The open adds SENET_AYAR.SENET_SEKLI, the IX_SENET_BORCLU_AD index and the two unique
 * number indexes, keeps the rows already there, and changes nothing on a later opening.
 * CompanyFile makes either kind of file in a temporary folder of its own. Checks read through
 * CommittedReads with the file's connection parameters rather than through the module. The number
 * tests show that the unique indexes accept repeated empty text and nulls and refuse a repeated
 * number. They also show the indexes are left out while the file holds a duplicate and added at a
 * later opening once it is gone.
 */
#include "CommittedReads.h"
#include "data/AuditTrailSchema.h"
#include "data/AuditTriggerSql.h"
#include "data/DataModuleColumns.h"
#include "data/DatabaseSchema.h"
#include "data/TFrm_DataModule.h"

#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString user = u"SYSDBA"_s;
const QString password = u"test"_s;

// Gives 0 or 1, depending on whether the name index exists.
const QString nameIndexCount =
    u"SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IX_SENET_BORCLU_AD'"_s;

// Gives 0 before the upgrade and 1 after it.
const QString settingsColumnCount =
    u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS "
    "WHERE RDB$RELATION_NAME = 'SENET_AYAR' AND RDB$FIELD_NAME = 'SENET_SEKLI'"_s;

enum class Made { Current, Older };

// A company data file in a folder of its own: made by this version, or as
// an earlier version left it, without the trail of changes, the note form
// column, the name index and the unique number indexes, and with its
// settings row already filled in.
class CompanyFile
{
public:
    explicit CompanyFile(Made made)
    {
        path = dir.filePath(u"DATA.FDB"_s);
        fb::Database creator;
        creator.setParams(params());
        creator.create();
        DatabaseSchema::createCompany(creator);
        // Starting from a fully made file, removes each part the upgrade adds: the triggers of
        // every audited table, the ISLEM_GECMISI table and its sequence, the settings column, and
        // the three indexes.
        if (made == Made::Older) {
            for (const AuditedTable &table : AuditTrailSchema::companyTables())
                creator.executeImmediate(u"DROP TRIGGER "_s + AuditTriggerSql::triggerName(table.name));
            creator.executeImmediate(u"DROP TABLE ISLEM_GECMISI"_s);
            creator.executeImmediate(u"DROP SEQUENCE GEN_ISLEM_GECMISI_ID"_s);
            creator.executeImmediate(u"ALTER TABLE SENET_AYAR DROP SENET_SEKLI"_s);
            creator.executeImmediate(u"DROP INDEX IX_SENET_BORCLU_AD"_s);
            creator.executeImmediate(u"DROP INDEX UX_SENET_TUTAR_TAKIP_NO"_s);
            creator.executeImmediate(u"DROP INDEX UX_SENET_TAHSILAT_NO"_s);
            // Leaves recognisable values in SENET_AYAR so the tests can see that the row survives
            // the upgrade. olderFileGainsTheColumnAndKeepsItsRow expects exactly one such row.
            creator.executeImmediate(u"UPDATE SENET_AYAR SET FIRMA = 'ESKİ TİCARET', SENEDIM = 'in'"_s);
        }
        creator.close();
    }

    fb::ConnectionParams params() const { return {path, user, password}; }

    // Opening the database is where the upgrade runs; the tests count columns and indexes right
    // after this call to show it. The module lives as long as the returned pointer.
    std::unique_ptr<TFrm_DataModule> openModule() const
    {
        auto module = std::make_unique<TFrm_DataModule>(user, password);
        module->openDatabase(path);
        return module;
    }

    QVariant committed(const QString &sql) const { return CommittedReads::scalar(params(), sql); }
    void execute(const QString &sql) const { CommittedReads::execute(params(), sql); }

    // A debtor with a note and a collection for each of `numbers`.
    void storeNumbers(const QStringList &numbers) const
    {
        // Every note and collection below refers to this row with ID 1.
        execute(u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (1, 'ESKİ BORÇLU')"_s);
        for (qsizetype i = 0; i < numbers.size(); ++i) {
            // A null QString becomes SQL NULL and an empty one becomes the literal '', so
            // {"000001", "", QString()} stores '000001', '' and NULL. IDs run from 1 in list order
            // in both tables.
            const QString value = numbers[i].isNull() ? u"NULL"_s : u"'%1'"_s.arg(numbers[i]);
            execute(u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, TUTAR) VALUES (%1, 1, %2, 5)"_s
                        .arg(i + 1)
                        .arg(value));
            execute(u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TAHSILAT_NO, TUTAR) VALUES (%1, 1, %2, 5)"_s
                        .arg(i + 1)
                        .arg(value));
        }
    }

    int indexCount(const QString &name) const
    {
        return committed(u"SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = '%1'"_s.arg(name)).toInt();
    }

    QTemporaryDir dir;
    QString path;
};

// Field names in the dataset's own order, for comparing against the program's column lists.
QStringList fieldNames(const fb::Dataset &dataset)
{
    QStringList names;
    for (const fb::Field &field : dataset.fields())
        names += field.name;
    return names;
}

} // namespace

class TestSchemaUpgrade : public QObject
{
    Q_OBJECT
private slots:
    void olderFileGainsTheColumnAndKeepsItsRow();
    void settingsReadTheSameOnEveryFile_data();
    void settingsReadTheSameOnEveryFile();
    void openingAgainChangesNothing();
    void anotherDeskReadingTheSettingsDoesNotBlockTheUpgrade();
    void numberStoredTwiceIsRefused_data();
    void numberStoredTwiceIsRefused();
    void fileHoldingANumberTwiceKeepsItsDataWithoutTheIndex_data();
    void fileHoldingANumberTwiceKeepsItsDataWithoutTheIndex();
};

// Before opening, the older file has neither the column nor the name index, and opening adds both.
// The settings row then keeps its earlier values, with SENET_SEKLI null.
void TestSchemaUpgrade::olderFileGainsTheColumnAndKeepsItsRow()
{
    const CompanyFile file(Made::Older);
    QCOMPARE(file.committed(settingsColumnCount).toInt(), 0);
    QCOMPARE(file.committed(nameIndexCount).toInt(), 0);

    const auto module = file.openModule();
    QCOMPARE(file.committed(settingsColumnCount).toInt(), 1);
    // The company-wide note lists walk the name index.
    QCOMPARE(file.committed(nameIndexCount).toInt(), 1);
    module->Tbl_Tum_Senetler.open();

    module->openMainWindowDatasets();
    fb::Dataset &settings = module->Tbl_Senet_Ayar;
    QCOMPARE(settings.recordCount(), 1);
    QVERIFY(settings.value(u"SENET_SEKLI"_s).isNull());
    QCOMPARE(settings.text(u"FIRMA"_s), u"ESKİ TİCARET"_s);
    QCOMPARE(settings.text(u"SENEDIM"_s), u"in"_s);

    // The dataset writes the new column like any other.
    settings.edit();
    settings.setValue(u"SENET_SEKLI"_s, u"NAMA"_s);
    settings.post();
    // commitRetaining commits the posted change so the committed read below can see it, while the
    // module's transaction stays usable.
    module->Tr_Senet_Ayar.commitRetaining();
    QCOMPARE(file.committed(u"SELECT SENET_SEKLI FROM SENET_AYAR"_s).toString(), u"NAMA"_s);
    QCOMPARE(file.committed(u"SELECT FIRMA FROM SENET_AYAR"_s).toString(), u"ESKİ TİCARET"_s);
}

void TestSchemaUpgrade::settingsReadTheSameOnEveryFile_data()
{
    QTest::addColumn<Made>("made");
    QTest::newRow("made by this version") << Made::Current;
    QTest::newRow("made by an earlier version") << Made::Older;
}

// On both kinds of file, the settings dataset lists exactly the fields of
// DataModuleColumns::senetAyar() in that order, so an added column sits where a freshly made file
// has it. SENET_SEKLI is ten characters long on both.
void TestSchemaUpgrade::settingsReadTheSameOnEveryFile()
{
    QFETCH(Made, made);
    const CompanyFile file(made);
    const auto module = file.openModule();
    module->openMainWindowDatasets();

    // "SELECT *" gives the columns in the order the modifying statements bind them.
    QCOMPARE(fieldNames(module->Tbl_Senet_Ayar).join(u','), DataModuleColumns::senetAyar().join(u','));
    QCOMPARE(module->Tbl_Senet_Ayar.fields().at(module->Tbl_Senet_Ayar.fieldIndex(u"SENET_SEKLI"_s)).charLength,
             10);
    // RDB$NULL_FLAG stays null for a column without NOT NULL, so comparing it with an invalid
    // QVariant asserts that SENET_SEKLI is nullable.
    QCOMPARE(file.committed(u"SELECT F.RDB$NULL_FLAG FROM RDB$RELATION_FIELDS F "
                            "WHERE F.RDB$RELATION_NAME = 'SENET_AYAR' AND F.RDB$FIELD_NAME = 'SENET_SEKLI'"_s),
             QVariant());
}

// After the first opening upgrades the file and stores a value, a second opening and a
// close-and-reopen must leave one column, the same RDB$FORMAT and the stored value. The engine
// raises RDB$FORMAT when a table's structure changes, so an equal value means no alteration ran
// again.
void TestSchemaUpgrade::openingAgainChangesNothing()
{
    const CompanyFile file(Made::Older);
    {
        const auto first = file.openModule();
        first->Database.executeImmediate(u"UPDATE SENET_AYAR SET SENET_SEKLI = 'NAMA'"_s);
    }
    const QVariant formatBefore = file.committed(u"SELECT RDB$FORMAT FROM RDB$RELATIONS "
                                                 "WHERE RDB$RELATION_NAME = 'SENET_AYAR'"_s);

    const auto second = file.openModule();
    second->closeDatabase();
    second->openDatabase(file.path);

    QCOMPARE(file.committed(settingsColumnCount).toInt(), 1);
    QCOMPARE(file.committed(u"SELECT RDB$FORMAT FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'SENET_AYAR'"_s),
             formatBefore);
    QCOMPARE(file.committed(u"SELECT SENET_SEKLI FROM SENET_AYAR"_s).toString(), u"NAMA"_s);
}

void TestSchemaUpgrade::anotherDeskReadingTheSettingsDoesNotBlockTheUpgrade()
{
    const CompanyFile file(Made::Older);
    // A separate attachment keeps a transaction open after reading SENET_AYAR. The module's
    // upgrade must still add the column, which then reads as null for the existing row.
    fb::Database otherDesk;
    otherDesk.setParams(file.params());
    otherDesk.open();
    fb::Transaction reading(otherDesk);
    QCOMPARE(fb::Query::scalar(reading, u"SELECT FIRMA FROM SENET_AYAR"_s).toString(), u"ESKİ TİCARET"_s);

    const auto module = file.openModule();
    module->openMainWindowDatasets();
    QVERIFY(module->Tbl_Senet_Ayar.value(u"SENET_SEKLI"_s).isNull());
    QCOMPARE(file.committed(settingsColumnCount).toInt(), 1);
}

void TestSchemaUpgrade::numberStoredTwiceIsRefused_data()
{
    QTest::addColumn<int>("made");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("index");
    // Each table is checked on both kinds of file. Made travels as int in the data rows and is
    // cast back in the test.
    for (const auto &[madeName, made] : {std::pair{"new", Made::Current}, std::pair{"older", Made::Older}}) {
        QTest::addRow("%s file, notes", madeName)
            << int(made) << u"SENET_TUTAR"_s << u"TAKIP_NO"_s << u"UX_SENET_TUTAR_TAKIP_NO"_s;
        QTest::addRow("%s file, collections", madeName)
            << int(made) << u"SENET_TAHSILAT"_s << u"TAHSILAT_NO"_s << u"UX_SENET_TAHSILAT_NO"_s;
    }
}

// Empty text and null are no numbers: a counter set to empty text gives
// every row empty text.
void TestSchemaUpgrade::numberStoredTwiceIsRefused()
{
    QFETCH(int, made);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, index);
    const CompanyFile file(static_cast<Made>(made));
    // One real number, two empty texts and two nulls, which the unique index must accept.
    file.storeNumbers({u"000001"_s, u""_s, u""_s, QString(), QString()});
    // The returned module is destroyed at the end of this statement; only the upgrade it ran on
    // opening matters here.
    file.openModule();
    QCOMPARE(file.indexCount(index), 1);

    // ID 9 with '000001' repeats the first stored number. The error must name the index, which
    // shows that this unique index, and not some other rule, refused it.
    const QString insert = u"INSERT INTO %1 (ID, SENET_BORCLU_ID, %2) VALUES (9, 1, '000001')"_s.arg(table, column);
    try {
        file.execute(insert);
        QFAIL("a number stored twice was taken");
    } catch (const fb::Error &error) {
        QVERIFY2(error.message().contains(index), qPrintable(error.message()));
    }
    // A further empty text is accepted, so there are five stored rows plus this one, giving 6.
    file.execute(u"INSERT INTO %1 (ID, SENET_BORCLU_ID, %2) VALUES (9, 1, '')"_s.arg(table, column));
    QCOMPARE(file.committed(u"SELECT COUNT(*) FROM %1"_s.arg(table)).toInt(), 6);
}

void TestSchemaUpgrade::fileHoldingANumberTwiceKeepsItsDataWithoutTheIndex_data()
{
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<bool>("indexed");
    // With two numbers and two empty texts the indexes are made. With '000001' at IDs 1 and 3 they
    // are not, and every row stays.
    QTest::newRow("distinct") << QStringList{u"000001"_s, u"000002"_s, u""_s, u""_s} << true;
    QTest::newRow("one stored twice") << QStringList{u"000001"_s, u"000002"_s, u"000001"_s} << false;
}

void TestSchemaUpgrade::fileHoldingANumberTwiceKeepsItsDataWithoutTheIndex()
{
    QFETCH(QStringList, numbers);
    QFETCH(bool, indexed);
    const CompanyFile file(Made::Older);
    file.storeNumbers(numbers);

    const auto module = file.openModule();
    QCOMPARE(file.indexCount(u"UX_SENET_TUTAR_TAKIP_NO"_s), indexed ? 1 : 0);
    QCOMPARE(file.indexCount(u"UX_SENET_TAHSILAT_NO"_s), indexed ? 1 : 0);
    QCOMPARE(file.committed(u"SELECT COUNT(*) FROM SENET_TUTAR"_s).toInt(), numbers.size());
    QCOMPARE(file.committed(u"SELECT COUNT(*) FROM SENET_TAHSILAT"_s).toInt(), numbers.size());
    // The rest of the upgrade is not held up by the numbers.
    QCOMPARE(file.committed(settingsColumnCount).toInt(), 1);

    // Put right, the file gains the index at its next opening.
    if (!indexed) {
        // Renumbering ID 3 removes the duplicate from SENET_TUTAR only. SENET_TAHSILAT still holds
        // '000001' twice, so after reopening only the notes index appears.
        file.execute(u"UPDATE SENET_TUTAR SET TAKIP_NO = '000003' WHERE ID = 3"_s);
        module->closeDatabase();
        module->openDatabase(file.path);
        QCOMPARE(file.indexCount(u"UX_SENET_TUTAR_TAKIP_NO"_s), 1);
        QCOMPARE(file.indexCount(u"UX_SENET_TAHSILAT_NO"_s), 0);
    }
}

QTEST_GUILESS_MAIN(TestSchemaUpgrade)
#include "tst_schemaupgrade.moc"
