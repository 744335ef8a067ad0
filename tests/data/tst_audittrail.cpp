/*
 * Tests that company and registry databases keep an audit trail in ISLEM_GECMISI: one row per
 * insert, change or delete, with clerk, desk, table, record id, debtor id, action, and the before
 * and after column text. Files copies a pair of databases made once by newFiles into a directory
 * of its own, seeds debtor 500 and empties the trail. run sends one statement through a new
 * connection, with or without a session context, and trail reads the rows back in ID order.
 * Further cases cover counters, rollback, hidden passwords, connections without a context,
 * reattaching, and older files upgraded when they are opened.
 */
#include "data/AuditSession.h"
#include "data/AuditTrailSchema.h"
#include "data/AuditTriggerSql.h"
#include "data/DatabaseSchema.h"
#include "data/TFrm_DataModule.h"
#include "data/TFrm_DataModule_Firma.h"

#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Credentials for every connection to both files; a change made without a session context is
// expected under this user.
const QString user = u"SYSDBA"_s;
const QString password = u"test"_s;
// The debtor seeded into each company copy. Notes and collections in the data rows point at it, so
// the trail's debtor column should carry 500 for them.
constexpr int debtorId = 500;

// Picks which of the two files a statement goes to. fileName maps Company to DATA.FDB and Registry
// to FIRMA.FDB.
enum class Kind { Company, Registry };

// One trail row as the trail window reads it.
struct TrailRow
{
    QString user;
    // desk, debtorId, before and after stay QVariant so that a null can be told apart from empty
    // text; recordId goes through toInt, so a null would read as 0.
    QVariant desk;
    QString table;
    int recordId = 0;
    QVariant debtorId;
    QString action;
    QVariant before;
    QVariant after;
};

QString fileName(Kind kind)
{
    return kind == Kind::Company ? u"DATA.FDB"_s : u"FIRMA.FDB"_s;
}

// Made once: a new database with its schema takes seconds, a copy of it not.
const QTemporaryDir &newFiles()
{
    // Both statics live until the program exits, and the lambda runs only on the first call, so
    // every Files copies the same two templates.
    static QTemporaryDir dir;
    static const bool made = [] {
        DatabaseSchema::createCompanyFile({dir.filePath(fileName(Kind::Company)), user, password});
        DatabaseSchema::createRegistryFile({dir.filePath(fileName(Kind::Registry)), user, password});
        return true;
    }();
    // The flag only forces the initializer to run; its value is never read.
    Q_UNUSED(made);
    return dir;
}

// A company file and a registry file made by this version, each holding one
// debtor to hang notes and collections on.
class Files
{
public:
    // Copies both templates into this object's own directory, then seeds debtor 500 without a
    // context. The trail is emptied last so that the seeding's own row does not count in any test.
    Files()
    {
        for (const Kind kind : {Kind::Company, Kind::Registry})
            QFile::copy(newFiles().filePath(fileName(kind)), params(kind).path);
        run(Kind::Company, u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (%1, 'ALİ YILMAZ')"_s.arg(debtorId));
        run(Kind::Company, u"DELETE FROM ISLEM_GECMISI"_s);
    }

    // The path points into m_dir, so each test writes its own copies and never the shared
    // templates.
    fb::ConnectionParams params(Kind kind) const
    {
        return {m_dir.filePath(fileName(kind)), user, password};
    }

    // Runs `sql` through a connection of its own, as a desk whose clerk is
    // `clerk` at `desk`; an empty clerk sets no context at all, as another
    // tool would not.
    void run(Kind kind, const QString &sql, const QString &clerk = {}, const QString &desk = {}) const
    {
        // Each call gets a fresh connection. The tests read its effect back through trail's
        // separate connection.
        fb::Database database;
        database.setParams(params(kind));
        // The context is set before open, so it goes with the attach. With an empty clerk no
        // context is sent, and a desk given alone is ignored.
        if (!clerk.isEmpty())
            database.setSessionContext(AuditSession::context(clerk, desk));
        database.open();
        database.executeImmediate(sql);
    }

    QList<TrailRow> trail(Kind kind) const
    {
        fb::Database database;
        database.setParams(params(kind));
        database.open();
        // ORDER BY ID returns the rows in the order they were written, and the tests index them by
        // position: insert, then change, then delete.
        fb::Transaction transaction(database);
        fb::Query query(transaction);
        query.setSql(u"SELECT KULLANICI, MASA, TABLO, KAYIT_ID, SENET_BORCLU_ID, ISLEM, ESKI, YENI "
                     "FROM ISLEM_GECMISI ORDER BY ID"_s);
        query.exec();
        QList<TrailRow> rows;
        while (query.next()) {
            rows += TrailRow{query.value(0).toString(), query.value(1), query.value(2).toString(),
                             query.value(3).toInt(), query.value(4), query.value(5).toString(),
                             query.value(6), query.value(7)};
        }
        return rows;
    }

private:
    QTemporaryDir m_dir;
};

// Splits a before or after text into its "COLUMN=value" lines; null gives an empty list.
// SkipEmptyParts drops the piece after the final newline, so "TUTAR=1250.50\n" gives one line.
QStringList lines(const QVariant &text)
{
    return text.isNull() ? QStringList() : text.toString().split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestAuditTrail : public QObject
{
    Q_OBJECT
private slots:
    void eachTableRecordsAddChangeAndDelete_data();
    void eachTableRecordsAddChangeAndDelete();
    void changeIsWrittenAs_data();
    void changeIsWrittenAs();
    void countersAreRecordedOnlyWhenNotIssuingANumber();
    void rolledBackChangeLeavesNoRow();
    void passwordIsOnlySaidToHaveChanged();
    void connectionWithoutContextIsRecordedWithDatabaseUser();
    void contextReturnsWithEveryAttach();
    void olderFilesGainTheTrailWhenOpened();
};

// Builds one row per audited table: the insert of row 900, the column lines it should produce, one
// change with its expected before and after text, and whether the table's rows carry a debtor id.
void TestAuditTrail::eachTableRecordsAddChangeAndDelete_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("insert");   // of row 900
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("boundToDebtor");

    QTest::newRow("Borçlu") << Kind::Company << u"SENET_BORCLU"_s
                            << u"INSERT INTO SENET_BORCLU (ID, BORCLU, TC_NO) VALUES (900, 'AYŞE DEMİR', '123')"_s
                            << QStringList{u"ID=900"_s, u"BORCLU=AYŞE DEMİR"_s, u"TC_NO=123"_s}
                            << u"UPDATE SENET_BORCLU SET TELEFON_1 = '(532)111-2233' WHERE ID = 900"_s
                            << u"TELEFON_1=\n"_s << u"TELEFON_1=(532)111-2233\n"_s << true;
    // Values in the trail are formatted: '2025-01-31' is written as 31.01.2025, and 1250.5 as
    // 1250.50.
    QTest::newRow("Senet") << Kind::Company << u"SENET_TUTAR"_s
                           << u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, VADE_TARIHI, TUTAR, ODENDI) "
                              "VALUES (900, 500, '2025-01-31', 1250.5, 0)"_s
                           << QStringList{u"ID=900"_s, u"SENET_BORCLU_ID=500"_s, u"VADE_TARIHI=31.01.2025"_s,
                                          u"TUTAR=1250.50"_s, u"ODENDI=0"_s}
                           << u"UPDATE SENET_TUTAR SET TUTAR = 1300 WHERE ID = 900"_s
                           << u"TUTAR=1250.50\n"_s << u"TUTAR=1300.00\n"_s << true;
    QTest::newRow("Tahsilat") << Kind::Company << u"SENET_TAHSILAT"_s
                              << u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TARIH, TUTAR) "
                                 "VALUES (900, 500, '2024-12-01', 75)"_s
                              << QStringList{u"ID=900"_s, u"SENET_BORCLU_ID=500"_s, u"TARIH=01.12.2024"_s,
                                             u"TUTAR=75.00"_s}
                              << u"UPDATE SENET_TAHSILAT SET NOTLAR = 'PEŞİN' WHERE ID = 900"_s
                              << u"NOTLAR=\n"_s << u"NOTLAR=PEŞİN\n"_s << true;
    // This table and the ones below are not bound to a debtor, so their trail rows leave the
    // debtor column null.
    QTest::newRow("Borçlu Kartı") << Kind::Company << u"BORCLU"_s
                                  << u"INSERT INTO BORCLU (ID, BORCLU) VALUES (900, 'ÇAĞRI ÖZ')"_s
                                  << QStringList{u"ID=900"_s, u"BORCLU=ÇAĞRI ÖZ"_s}
                                  << u"UPDATE BORCLU SET BORCLU = 'ÇAĞRI ÖZTÜRK' WHERE ID = 900"_s
                                  << u"BORCLU=ÇAĞRI ÖZ\n"_s << u"BORCLU=ÇAĞRI ÖZTÜRK\n"_s << false;
    QTest::newRow("Senet Ayarları") << Kind::Company << u"SENET_AYAR"_s
                                    << u"INSERT INTO SENET_AYAR (ID, FIRMA) VALUES (900, 'ACME')"_s
                                    << QStringList{u"ID=900"_s, u"FIRMA=ACME"_s}
                                    << u"UPDATE SENET_AYAR SET MAHKEME = 'İSTANBUL' WHERE ID = 900"_s
                                    << u"MAHKEME=\n"_s << u"MAHKEME=İSTANBUL\n"_s << false;
    QTest::newRow("Genel Tanımlar") << Kind::Company << u"TANIMLAR"_s
                                    << u"INSERT INTO TANIMLAR (ID, TAKIP_NO, PARA_BIRIMI) VALUES (900, 'A0009', 'TL')"_s
                                    << QStringList{u"ID=900"_s, u"TAKIP_NO=A0009"_s, u"PARA_BIRIMI=TL"_s}
                                    << u"UPDATE TANIMLAR SET PARA_BIRIMI = 'USD' WHERE ID = 900"_s
                                    << u"PARA_BIRIMI=TL\n"_s << u"PARA_BIRIMI=USD\n"_s << false;
    // The registry file gets the same treatment for its user and company tables.
    QTest::newRow("Kullanıcı") << Kind::Registry << u"KULLANICI"_s
                               << u"INSERT INTO KULLANICI (ID, KULLANICI_ADI, YONETICI) VALUES (900, 'KASA', 'False')"_s
                               << QStringList{u"ID=900"_s, u"KULLANICI_ADI=KASA"_s, u"YONETICI=False"_s}
                               << u"UPDATE KULLANICI SET YONETICI = 'True' WHERE ID = 900"_s
                               << u"YONETICI=False\n"_s << u"YONETICI=True\n"_s << false;
    QTest::newRow("Firma") << Kind::Registry << u"FIRMA_TANIM"_s
                           << u"INSERT INTO FIRMA_TANIM (ID, FIRMA_KODU, DATA_YOL) VALUES (900, 'ACME', '2024_14_05_33')"_s
                           << QStringList{u"ID=900"_s, u"FIRMA_KODU=ACME"_s, u"DATA_YOL=2024_14_05_33"_s}
                           << u"UPDATE FIRMA_TANIM SET UNVANI = 'ACME TİCARET' WHERE ID = 900"_s
                           << u"UNVANI=\n"_s << u"UNVANI=ACME TİCARET\n"_s << false;
}

// Runs insert, change and delete as AYŞE at KASA-1, then expects exactly three rows, EKLE,
// DEGISTIR and SIL, each naming the table, record 900, the clerk and the desk.
void TestAuditTrail::eachTableRecordsAddChangeAndDelete()
{
    QFETCH(Kind, kind);
    QFETCH(QString, table);
    QFETCH(QString, insert);
    QFETCH(QStringList, added);
    QFETCH(QString, change);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, boundToDebtor);

    const Files files;
    files.run(kind, insert, u"AYŞE"_s, u"KASA-1"_s);
    files.run(kind, change, u"AYŞE"_s, u"KASA-1"_s);
    files.run(kind, u"DELETE FROM %1 WHERE ID = 900"_s.arg(table), u"AYŞE"_s, u"KASA-1"_s);

    const QList<TrailRow> rows = files.trail(kind);
    QCOMPARE(rows.size(), 3);
    const QStringList actions{u"EKLE"_s, u"DEGISTIR"_s, u"SIL"_s};
    for (int i = 0; i < rows.size(); ++i) {
        const TrailRow &row = rows.at(i);
        QCOMPARE(row.action, actions.at(i));
        QCOMPARE(row.table, table);
        QCOMPARE(row.recordId, 900);
        QCOMPARE(row.user, u"AYŞE"_s);
        QCOMPARE(row.desk.toString(), u"KASA-1"_s);
        // A SENET_BORCLU row is itself the debtor, so its own id 900 is expected. Notes and
        // collections should carry the seeded 500, and unbound tables null.
        QCOMPARE(row.debtorId, boundToDebtor ? QVariant(table == u"SENET_BORCLU" ? 900 : debtorId) : QVariant());
    }
    // An insert has no before. Its after lists exactly the inserted columns, in the order given in
    // the data row.
    QVERIFY(rows.at(0).before.isNull());
    QCOMPARE(lines(rows.at(0).after), added);
    // A change row holds only the changed columns, one line each ending in a newline. A column
    // that was unset shows as "COLUMN=" with nothing after it.
    QCOMPARE(rows.at(1).before.toString(), before);
    QCOMPARE(rows.at(1).after.toString(), after);
    // What was deleted is the row as the change left it.
    QStringList deleted = added;
    // Builds the expected image of the deleted row: starting from the inserted lines, each column
    // in after replaces its old line. For "Senet", "TUTAR=1250.50" gives way to "TUTAR=1300.00".
    // Both sides are sorted, so only the set of lines is checked, not their order.
    for (const QString &changed : lines(after)) {
        // The text before the first '=' plus '=' is matched, so TUTAR does not also catch a column
        // whose name merely starts with TUTAR.
        const QString column = changed.section(u'=', 0, 0) + u'=';
        deleted.removeIf([&](const QString &line) { return line.startsWith(column); });
        deleted += changed;
    }
    deleted.sort();
    QStringList written = lines(rows.at(2).before);
    written.sort();
    QCOMPARE(written, deleted);
    QVERIFY(rows.at(2).after.isNull());
}

// Each change is applied to note 900, inserted with the values shown in changeIsWrittenAs. A null
// before means no change row is expected at all.
void TestAuditTrail::changeIsWrittenAs_data()
{
    QTest::addColumn<QString>("change"); // note 900 starts as below
    QTest::addColumn<QVariant>("before"); // null: no trail row
    QTest::addColumn<QVariant>("after");

    const QVariant none;
    // Clearing a column writes its name with an empty value.
    QTest::newRow("cleared") << u"UPDATE SENET_TUTAR SET VADE_TARIHI = NULL WHERE ID = 900"_s
                             << QVariant(u"VADE_TARIHI=31.01.2025\n"_s) << QVariant(u"VADE_TARIHI=\n"_s);
    // Both changed columns are written, one line each, in the order shown.
    QTest::newRow("two columns") << u"UPDATE SENET_TUTAR SET TUTAR = 99.99, CIKIS_YERI = 'İZMİR' WHERE ID = 900"_s
                                 << QVariant(u"TUTAR=1250.50\nCIKIS_YERI=\n"_s)
                                 << QVariant(u"TUTAR=99.99\nCIKIS_YERI=İZMİR\n"_s);
    // The CR LF inside the value is written as the two characters backslash and n, so the remark
    // stays on one line of the trail text.
    QTest::newRow("lines of a remark") << u"UPDATE SENET_TUTAR SET NOTLAR = 'BİR' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'İKİ' WHERE ID = 900"_s
                                       << QVariant(u"NOTLAR=TAKSİT\n"_s) << QVariant(u"NOTLAR=BİR\\nİKİ\n"_s);
    // Of 300 characters, only the first 200 are kept, followed by an ellipsis.
    QTest::newRow("long remark") << u"UPDATE SENET_TUTAR SET NOTLAR = LPAD('', 300, 'Ş') WHERE ID = 900"_s
                                 << QVariant(u"NOTLAR=TAKSİT\n"_s)
                                 << QVariant(u"NOTLAR="_s + QString(200, u'Ş') + u"…\n"_s);
    // An update that writes the same values again leaves no row.
    QTest::newRow("same values again") << u"UPDATE SENET_TUTAR SET TUTAR = 1250.50, NOTLAR = 'TAKSİT' WHERE ID = 900"_s << none << none;
    // A change to YAZDIR alone is not recorded.
    QTest::newRow("print selection only") << u"UPDATE SENET_TUTAR SET YAZDIR = 'False' WHERE ID = 900"_s << none << none;
}

void TestAuditTrail::changeIsWrittenAs()
{
    QFETCH(QString, change);
    QFETCH(QVariant, before);
    QFETCH(QVariant, after);

    const Files files;
    files.run(Kind::Company, u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, VADE_TARIHI, TUTAR, NOTLAR, YAZDIR) "
                             "VALUES (900, 500, '2025-01-31', 1250.50, 'TAKSİT', 'True')"_s);
    files.run(Kind::Company, change);

    const QList<TrailRow> rows = files.trail(Kind::Company);
    // The insert's own row is always there, so one row means the change was not recorded.
    QCOMPARE(rows.size(), before.isNull() ? 1 : 2);
    if (before.isNull())
        return;
    QCOMPARE(rows.at(1).before.toString(), before.toString());
    QCOMPARE(rows.at(1).after.toString(), after.toString());
}

// Draws two numbers from each of two counters through the data module, then checks that no "_NO="
// line reached the trail. A counter set directly by an UPDATE must still be recorded.
void TestAuditTrail::countersAreRecordedOnlyWhenNotIssuingANumber()
{
    const Files files;
    const fb::ConnectionParams company = files.params(Kind::Company);
    {
        TFrm_DataModule module(company.user, company.password);
        module.openDatabase(company.path);
        for (const int selector : {int(FisNoCounters::TakipNo), int(FisNoCounters::TahsilatNo)}) {
            for (int issued = 0; issued < 2; ++issued) {
                module.Tbl_Tanimlar.close();
                module.Tbl_Tanimlar.open();
                module.fisNoSelector = selector;
                QVERIFY(!module.Fis_No().isEmpty());
                QVERIFY(!module.drawFisNo(selector).isEmpty());
            }
        }
    }
    // Gathers the before and after lines of every TANIMLAR row and keeps those that hold a counter
    // value.
    const auto counterLines = [&files] {
        QStringList found;
        for (const TrailRow &row : files.trail(Kind::Company)) {
            if (row.table == u"TANIMLAR")
                found += lines(row.before) + lines(row.after);
        }
        return found.filter(u"_NO="_s);
    };
    // The two counters were drawn twice each, yet none of these draws left a counter line.
    QCOMPARE(counterLines(), QStringList());

    // A counter typed over, by the definitions window or another tool.
    files.run(Kind::Company, u"UPDATE TANIMLAR SET TAKIP_NO = 'T-0100'"_s, u"AYŞE"_s, u"KASA-1"_s);
    // The before value shows that the two draws left TAKIP_NO at 000002, even though they were not
    // recorded.
    QCOMPARE(counterLines(), (QStringList{u"TAKIP_NO=000002"_s, u"TAKIP_NO=T-0100"_s}));
}

// Within the open transaction the change's trail row is already visible. The rollback must then
// remove it together with the change.
void TestAuditTrail::rolledBackChangeLeavesNoRow()
{
    const Files files;
    fb::Database database;
    database.setParams(files.params(Kind::Company));
    database.setSessionContext(AuditSession::context(u"AYŞE"_s, u"KASA-1"_s));
    database.open();
    fb::Transaction transaction(database);
    fb::Query query(transaction);
    query.setSql(u"UPDATE SENET_BORCLU SET BORCLU = 'DEĞİŞTİ' WHERE ID = :ID"_s);
    query.setParam(u"ID"_s, debtorId);
    query.exec();
    // Counted inside the writing transaction, before the rollback.
    QCOMPARE(fb::Query::scalar(transaction, u"SELECT COUNT(*) FROM ISLEM_GECMISI"_s).toInt(), 1);
    transaction.rollback();

    // trail reads through a new connection after the rollback, so it sees only committed rows.
    QVERIFY(files.trail(Kind::Company).isEmpty());
}

// Password hashes must never reach the trail. The change row has a null before and the fixed text
// "ŞİFRE değişti", and no row contains a hash fragment or a "SIFRE=" line.
void TestAuditTrail::passwordIsOnlySaidToHaveChanged()
{
    const Files files;
    const QString firstHash = u"$argon2id$v=19$m=65536,t=2,p=1$ILKTUZ$ilkozet"_s;
    const QString secondHash = u"$argon2id$v=19$m=65536,t=2,p=1$YENITUZ$yeniozet"_s;
    files.run(Kind::Registry, u"INSERT INTO KULLANICI (ID, KULLANICI_ADI, SIFRE) VALUES (900, 'KASA', '%1')"_s.arg(firstHash),
              u"YÖNETİCİ"_s, u"MERKEZ"_s);
    files.run(Kind::Registry, u"UPDATE KULLANICI SET SIFRE = '%1' WHERE ID = 900"_s.arg(secondHash), u"YÖNETİCİ"_s,
              u"MERKEZ"_s);
    files.run(Kind::Registry, u"DELETE FROM KULLANICI WHERE ID = 900"_s, u"YÖNETİCİ"_s, u"MERKEZ"_s);

    const QList<TrailRow> rows = files.trail(Kind::Registry);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(1).before, QVariant());
    QCOMPARE(rows.at(1).after.toString(), u"ŞİFRE değişti\n"_s);
    for (const TrailRow &row : rows) {
        const QString written = row.before.toString() + row.after.toString();
        // On failure, the offending text is printed.
        QVERIFY2(!written.contains(u"argon2"_s) && !written.contains(u"ozet"_s) && !written.contains(u"SIFRE="_s),
                 qPrintable(written));
    }
}

// Without a session context, the trail names the database user, here SYSDBA.
void TestAuditTrail::connectionWithoutContextIsRecordedWithDatabaseUser()
{
    const Files files;
    files.run(Kind::Company, u"UPDATE SENET_BORCLU SET KEFIL = 'VELİ' WHERE ID = %1"_s.arg(debtorId));

    const QList<TrailRow> rows = files.trail(Kind::Company);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).user, user);
    QCOMPARE(rows.at(0).after.toString(), u"KEFIL=VELİ\n"_s);
}

// The clerk is identified once, before the first open. After a second open on the same module, the
// change must still be recorded under AYŞE, so the context has to come back with each attach. The
// desk is never given here, yet it must not be empty.
void TestAuditTrail::contextReturnsWithEveryAttach()
{
    const Files files;
    TFrm_DataModule module(user, password);
    AuditSession::identify(module.Database, u"AYŞE"_s);
    module.openDatabase(files.params(Kind::Company).path);
    // Reopened, as a restore reopens it.
    module.openDatabase(files.params(Kind::Company).path);
    module.Database.executeImmediate(u"UPDATE SENET_BORCLU SET KEFIL = 'VELİ' WHERE ID = %1"_s.arg(debtorId));

    const QList<TrailRow> rows = files.trail(Kind::Company);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).user, u"AYŞE"_s);
    QVERIFY(!rows.at(0).desk.toString().isEmpty());
}

// Strips the trail triggers, table and sequence, and the company's SENET_SEKLI column, to mimic
// older files. Opening them through the data modules must bring all of these back.
void TestAuditTrail::olderFilesGainTheTrailWhenOpened()
{
    QTemporaryDir dir;
    const QString company = dir.filePath(u"ESKI.FDB"_s);
    const QString registry = dir.filePath(u"FIRMA.FDB"_s);
    // Files as a version without the trail left them: no trail table and a
    // company without the note form column.
    DatabaseSchema::createCompanyFile({company, user, password});
    DatabaseSchema::createRegistryFile({registry, user, password});
    for (const QString &path : {company, registry}) {
        fb::Database older;
        older.setParams({path, user, password});
        older.open();
        const bool isCompany = path == company;
        // The triggers are dropped before the table they write to.
        for (const AuditedTable &table :
             isCompany ? AuditTrailSchema::companyTables() : AuditTrailSchema::registryTables())
            older.executeImmediate(u"DROP TRIGGER "_s + AuditTriggerSql::triggerName(table.name));
        older.executeImmediate(u"DROP TABLE ISLEM_GECMISI"_s);
        older.executeImmediate(u"DROP SEQUENCE GEN_ISLEM_GECMISI_ID"_s);
        // Only the company file has SENET_AYAR.
        if (isCompany)
            older.executeImmediate(u"ALTER TABLE SENET_AYAR DROP SENET_SEKLI"_s);
    }

    TFrm_DataModule data(user, password);
    AuditSession::identify(data.Database, u"AYŞE"_s);
    data.openDatabase(company);
    // This update needs the restored column, and its trail row needs the restored trigger and
    // table.
    data.Database.executeImmediate(u"UPDATE SENET_AYAR SET SENET_SEKLI = 'NAMA'"_s);
    TFrm_DataModule_Firma firma(user, password);
    AuditSession::identify(firma.IBDatabase, u"AYŞE"_s);
    firma.openDatabase(registry);
    firma.IBDatabase.executeImmediate(u"INSERT INTO FIRMA_TANIM (ID, FIRMA_KODU) VALUES (900, 'ESKI')"_s);

    fb::Transaction companyReads(data.Database);
    QCOMPARE(fb::Query::scalar(companyReads, u"SELECT YENI FROM ISLEM_GECMISI WHERE TABLO = 'SENET_AYAR'"_s).toString(),
             u"SENET_SEKLI=NAMA\n"_s);
    // The restored trail table must carry four indices.
    QCOMPARE(fb::Query::scalar(companyReads, u"SELECT COUNT(*) FROM RDB$INDICES "
                                             "WHERE RDB$RELATION_NAME = 'ISLEM_GECMISI'"_s).toInt(), 4);
    fb::Transaction registryReads(firma.IBDatabase);
    // The registry's restored trail records the insert under the identified clerk.
    QCOMPARE(fb::Query::scalar(registryReads, u"SELECT KULLANICI FROM ISLEM_GECMISI WHERE KAYIT_ID = 900"_s).toString(),
             u"AYŞE"_s);
}

QTEST_GUILESS_MAIN(TestAuditTrail)
#include "tst_audittrail.moc"
