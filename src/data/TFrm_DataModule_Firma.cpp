/*
 * Wires up the company registry: one database, one transaction shared by all four datasets, and
 * one data source for each dataset. The constructor only stores the login and the SQL, and nothing
 * reaches a file until openDatabase() runs. openDatabase() closes any earlier connection, sets the
 * path, opens the file and upgrades its schema, in that order. Tbl_Firma_Tanim and Tbl_Kullanici
 * get modify SQL and the shared generator, so they can write. Tbl_Firmalar and Tbl_Kullanicilar
 * get only a select.
 */
#include "TFrm_DataModule_Firma.h"

#include "DataModuleColumns.h"
#include "DataModuleShutdown.h"
#include "SchemaUpgrade.h"

using namespace Qt::StringLiterals;

namespace {

const QString firmaSelect = u"SELECT * FROM FIRMA_TANIM"_s;
const QString kullaniciSelect = u"select * from kullanici"_s;

// Company and user ids come from one generator, so they never collide.
const QString firmaGenerator = u"GEN_FIRMA_TANIM_ID"_s;

} // namespace

// Members are built in declaration order, so IBDatabase exists before IBTransaction binds to it,
// and each dataset exists before its data source takes its address.
TFrm_DataModule_Firma::TFrm_DataModule_Firma(const QString &user, const QString &password,
                                             QObject *parent)
    : QObject(parent)
    , IBTransaction(IBDatabase)
    , Tbl_Firma_Tanim(IBTransaction)
    , Tbl_Kullanici(IBTransaction)
    , Tbl_Firmalar(IBTransaction)
    , Tbl_Kullanicilar(IBTransaction)
    , Ds_Firma_Tanim(&Tbl_Firma_Tanim)
    , Ds_Kullanici(&Tbl_Kullanici)
    , Ds_Firmalar(&Tbl_Firmalar)
    , Ds_Kullanicilar(&Tbl_Kullanicilar)
{
    // The path stays empty here; openDatabase() is the only place in this module that sets it.
    IBDatabase.setParams({QString(), user, password});

    Tbl_Firma_Tanim.setSelectSql(firmaSelect);
    // The select text is passed in as well, so the modify SQL is built against the same column set
    // the dataset reads.
    Tbl_Firma_Tanim.setModifySql(
        fb::ModifySql::forTable(u"FIRMA_TANIM"_s, DataModuleColumns::firmaTanim(), firmaSelect));
    Tbl_Firma_Tanim.setGenerator(firmaGenerator);

    Tbl_Kullanici.setSelectSql(kullaniciSelect);
    Tbl_Kullanici.setModifySql(
        fb::ModifySql::forTable(u"KULLANICI"_s, DataModuleColumns::kullanici(), kullaniciSelect));
    Tbl_Kullanici.setGenerator(firmaGenerator);

    Tbl_Firmalar.setSelectSql(firmaSelect);
    Tbl_Kullanicilar.setSelectSql(kullaniciSelect);
}

TFrm_DataModule_Firma::~TFrm_DataModule_Firma()
{
    closeOnDestruction(IBDatabase);
}

void TFrm_DataModule_Firma::openDatabase(const QString &fileName)
{
    // Closing first commits whatever the shared transaction holds for the previous file. The path
    // must not change under an open attachment, because open() does nothing while one exists.
    IBDatabase.close();
    IBDatabase.setPath(fileName);
    // The upgrade runs right after opening, before any window can post to the datasets.
    IBDatabase.open();
    // A registry made by an earlier version gains the trail of changes
    // before anything is written to it.
    SchemaUpgrade::upgradeRegistry(IBDatabase);
}

void TFrm_DataModule_Firma::closeDatabase()
{
    IBDatabase.close();
}
