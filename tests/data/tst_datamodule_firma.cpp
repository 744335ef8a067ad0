/*
 * Tests the registry module TFrm_DataModule_Firma, which holds users and companies, and how both
 * modules behave when the file the login would open does not exist. Registry creates a fresh
 * registry file in a temporary folder and opens the module on it. addCompany writes through the
 * company window's dataset and commits. companyDatabase rereads the company list and resolves a
 * company's file path the way the login does. A failed open is expected to throw an fb::Error
 * carrying the client's error code and the file name, and to leave the connection closed so the
 * same module can then open a good file.
 */
#include "CommittedReads.h"
#include "data/DatabaseSchema.h"
#include "data/TFrm_DataModule.h"
#include "data/TFrm_DataModule_Firma.h"
#include "settings/DatabasePaths.h"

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

class Registry
{
public:
    Registry()
    {
        path = dir.filePath(u"FIRMA.FDB"_s);
        DatabaseSchema::createRegistryFile({path, user, password});
        module = std::make_unique<TFrm_DataModule_Firma>(user, password);
        module->openDatabase(path);
    }

    QVariant committed(const QString &sql) const
    {
        return CommittedReads::scalar({path, user, password}, sql);
    }

    // Through the company window's dataset, saved.
    void addCompany(const QString &code, const QString &dataYol) const
    {
        fb::Dataset &companies = module->Tbl_Firma_Tanim;
        companies.open();
        companies.append();
        companies.setValue(u"FIRMA_KODU"_s, code);
        companies.setValue(u"DATA_YOL"_s, dataYol);
        companies.post();
        // Commits the module's shared transaction, so a reopened Tbl_Firmalar finds the new row.
        module->IBTransaction.commitRetaining();
    }

    // The company file the login opens for `code`, found as the login finds it.
    QString companyDatabase(const QString &code) const
    {
        // Closed and reopened so that rows committed since the last open are read. An unknown code
        // gives a null string; otherwise the path is built from the registry folder and DATA_YOL.
        fb::Dataset &companies = module->Tbl_Firmalar;
        companies.close();
        companies.open();
        if (!companies.locate(u"FIRMA_KODU"_s, code))
            return QString();
        return DatabasePaths::companyDatabase(dir.path(), companies.text(u"DATA_YOL"_s));
    }

    // Declared before path and module, so it is destroyed after the module.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TFrm_DataModule_Firma> module;
};

// The user sees this text in the start-up message box: it must be the
// client's own report and tell which file could not be opened.
void verifyClientErrorNamesFile(const fb::Error &error, const QString &file)
{
    // gdsCode is the client's status code, and a nonzero value shows a client error. The message
    // is printed if a check fails.
    QVERIFY2(error.gdsCode() != 0, qPrintable(error.message()));
    QVERIFY2(error.message().contains(file), qPrintable(error.message()));
}

} // namespace

class TestDataModuleFirma : public QObject
{
    Q_OBJECT

private slots:
    void userAndCompanyShareOneGenerator();
    void userWithNameAndPasswordOnlyIsFound();
    void registryWindowsShareOneTransaction();
    void unopenableRegistryLeavesConnectionClosed_data();
    void unopenableRegistryLeavesConnectionClosed();
    void missingCompanyFileLeavesConnectionClosed_data();
    void missingCompanyFileLeavesConnectionClosed();
};

void TestDataModuleFirma::userAndCompanyShareOneGenerator()
{
    Registry registry;
    TFrm_DataModule_Firma &module = *registry.module;
    module.Tbl_Kullanici.open();
    module.Tbl_Firma_Tanim.open();

    // Users and companies draw IDs from one generator, taken at append. A user and then a company
    // therefore get consecutive IDs.
    module.Tbl_Kullanici.append();
    const qint64 userId = module.Tbl_Kullanici.integer(u"ID"_s);
    module.Tbl_Kullanici.post();
    module.Tbl_Firma_Tanim.append();
    const qint64 companyId = module.Tbl_Firma_Tanim.integer(u"ID"_s);
    module.Tbl_Firma_Tanim.post();

    QVERIFY(userId > 0);
    QCOMPARE(companyId, userId + 1);
}

void TestDataModuleFirma::userWithNameAndPasswordOnlyIsFound()
{
    Registry registry;
    TFrm_DataModule_Firma &module = *registry.module;
    module.Tbl_Kullanici.open();
    module.Tbl_Kullanici.append();
    module.Tbl_Kullanici.setValue(u"KULLANICI_ADI"_s, u"ayşe"_s);
    module.Tbl_Kullanici.setValue(u"SIFRE"_s, u"parola"_s);
    module.Tbl_Kullanici.post();
    module.IBTransaction.commitRetaining();

    module.Tbl_Kullanicilar.close();
    module.Tbl_Kullanicilar.open();
    // The login's user list must find a user saved with only a name and password. The four rights
    // columns are left null.
    QVERIFY(module.Tbl_Kullanicilar.locate(u"KULLANICI_ADI"_s, u"ayşe"_s));
    QCOMPARE(module.Tbl_Kullanicilar.text(u"SIFRE"_s), u"parola"_s);
    for (const QString &right : {u"EKLE"_s, u"SIL"_s, u"DEGISTIR"_s, u"INCELE"_s})
        QVERIFY2(module.Tbl_Kullanicilar.isNull(right), qPrintable(right));
}

void TestDataModuleFirma::registryWindowsShareOneTransaction()
{
    Registry registry;
    TFrm_DataModule_Firma &module = *registry.module;
    module.Tbl_Firma_Tanim.open();
    module.Tbl_Firma_Tanim.append();
    module.Tbl_Firma_Tanim.setValue(u"FIRMA_KODU"_s, u"MERKEZ"_s);
    module.Tbl_Firma_Tanim.post(); // company window: neither saved nor cancelled
    // The company row is posted but nothing is committed yet.
    QCOMPARE(registry.committed(u"SELECT COUNT(*) FROM FIRMA_TANIM"_s).toInt(), 0);

    module.Tbl_Kullanici.open();
    module.Tbl_Kullanici.append();
    module.Tbl_Kullanici.setValue(u"KULLANICI_ADI"_s, u"ali"_s);
    module.Tbl_Kullanici.post();
    // Committing IBTransaction from the user window also commits the company window's pending row,
    // because both use the same transaction.
    module.IBTransaction.commitRetaining(); // user window saves
    QCOMPARE(registry.committed(u"SELECT FIRMA_KODU FROM FIRMA_TANIM"_s).toString(), u"MERKEZ"_s);

    module.Tbl_Firma_Tanim.edit();
    module.Tbl_Firma_Tanim.setValue(u"UNVANI"_s, u"MERKEZ A.Ş."_s);
    module.Tbl_Firma_Tanim.post();
    // closeDatabase is expected to commit the later pending edit.
    module.closeDatabase(); // the program ends
    QCOMPARE(registry.committed(u"SELECT UNVANI FROM FIRMA_TANIM"_s).toString(), u"MERKEZ A.Ş."_s);
}

void TestDataModuleFirma::unopenableRegistryLeavesConnectionClosed_data()
{
    QTest::addColumn<QString>("folderName"); // inside a scratch folder; null: no folder set
    QTest::newRow("folder missing") << u"yok"_s;
    QTest::newRow("folder not set") << QString();
}

void TestDataModuleFirma::unopenableRegistryLeavesConnectionClosed()
{
    QFETCH(QString, folderName);
    Registry valid;
    // A null folder name gives a null folder, the "not set" case; otherwise the folder is a
    // subfolder that was never created.
    const QString folder = folderName.isNull() ? QString() : valid.dir.filePath(folderName);
    const QString missing = DatabasePaths::registryDatabase(folder);
    TFrm_DataModule_Firma module(user, password);

    try {
        module.openDatabase(missing);
        QFAIL("a registry file that does not exist was opened");
    } catch (const fb::Error &error) {
        verifyClientErrorNamesFile(error, missing);
    }
    // The failed open leaves the connection closed. The same module then opens the valid registry,
    // which starts with no companies.
    QVERIFY(!module.IBDatabase.isOpen());

    module.openDatabase(valid.path);
    QVERIFY(module.IBDatabase.isOpen());
    module.Tbl_Firmalar.open();
    QCOMPARE(module.Tbl_Firmalar.recordCount(), 0);
}

void TestDataModuleFirma::missingCompanyFileLeavesConnectionClosed_data()
{
    QTest::addColumn<QString>("dataYol");
    QTest::newRow("stale name") << u"SILINDI"_s;
    QTest::newRow("empty") << QString();
}

void TestDataModuleFirma::missingCompanyFileLeavesConnectionClosed()
{
    QFETCH(QString, dataYol);
    Registry registry;
    // ESKİ's DATA_YOL names no file or is empty, while MERKEZ gets a real company file at its
    // resolved path. Even an empty DATA_YOL resolves to a non-empty path, which the open must
    // reject.
    registry.addCompany(u"ESKİ"_s, dataYol);
    registry.addCompany(u"MERKEZ"_s, u"MERKEZ"_s);
    const QString present = registry.companyDatabase(u"MERKEZ"_s);
    DatabaseSchema::createCompanyFile({present, user, password});
    const QString missing = registry.companyDatabase(u"ESKİ"_s);
    QVERIFY(!missing.isEmpty());
    TFrm_DataModule company(user, password);

    try {
        company.openDatabase(missing);
        QFAIL("a company file that does not exist was opened");
    } catch (const fb::Error &error) {
        verifyClientErrorNamesFile(error, missing);
    }
    QVERIFY(!company.Database.isOpen());

    // The user picks another company in the still open login window.
    company.openDatabase(present);
    QVERIFY(company.Database.isOpen());
    company.openMainWindowDatasets();
    QVERIFY(company.Tbl_Senet_Borclu.isOpen());
}

QTEST_GUILESS_MAIN(TestDataModuleFirma)
#include "tst_datamodule_firma.moc"
