#include "TFrm_DataModule.h"

#include "DataModuleColumns.h"
#include "DataModuleShutdown.h"
#include "DebtorNoteListSql.h"
#include "RowVersionSchema.h"
#include "SchemaUpgrade.h"

using namespace Qt::StringLiterals;

namespace {

// Notes and collections are summed once per debtor in one grouped pass and
// the debtor columns joined to the totals through the key, so the cost grows
// with the number of rows, not with debtors times rows.
const QString balanceSelect =
    u"SELECT SENET_BORCLU.ID, SENET_BORCLU.BORCLU, SENET_BORCLU.KEFIL, "
    "SENET_BORCLU.TELEFON_1, SENET_BORCLU.OZEL_KOD, "
    "TOTALS.SENET, TOTALS.TAHSILAT, TOTALS.SENET - TOTALS.TAHSILAT AS BAKIYE "
    "FROM (SELECT MOVES.SENET_BORCLU_ID, "
    "SUM(MOVES.SENET_TUTARI) AS SENET, SUM(MOVES.TAHSILAT_TUTARI) AS TAHSILAT "
    "FROM (SELECT SENET_BORCLU_ID, COALESCE(TUTAR, 0) AS SENET_TUTARI, "
    "CAST(0 AS NUMERIC(18, 2)) AS TAHSILAT_TUTARI FROM SENET_TUTAR "
    "UNION ALL "
    "SELECT SENET_BORCLU_ID, CAST(0 AS NUMERIC(18, 2)), COALESCE(TUTAR, 0) FROM SENET_TAHSILAT) MOVES "
    "GROUP BY MOVES.SENET_BORCLU_ID) TOTALS "
    "INNER JOIN SENET_BORCLU ON SENET_BORCLU.ID = TOTALS.SENET_BORCLU_ID "
    "ORDER BY SENET_BORCLU.ID"_s;

// Rewriting only the rows that change keeps the exit quick on a large
// company and leaves no needless record versions behind.
const QString clearPrintSelectionSql =
    u"UPDATE SENET_TUTAR SET YAZDIR = 'False' WHERE YAZDIR IS DISTINCT FROM 'False'"_s;

// About a screenful: the lists that may hold every note or debtor of a large
// company show these at once and fill in the rest while the user works.
constexpr int FirstRowsOfLongList = 100;

void makeEditable(fb::Dataset &dataset, const QString &table, const QStringList &columns)
{
    // Where several desks may change the same row, a save finds out whether
    // another desk changed it since it was read, instead of writing over it.
    const QString version = RowVersionSchema::tables().contains(table) ? RowVersionSchema::column() : QString();
    dataset.setModifySql(fb::ModifySql::forTable(table, columns, dataset.selectSql(), version));
    dataset.setGenerator(u"GEN_"_s + table + u"_ID"_s);
}

void makeDebtorNoteList(fb::Dataset &dataset)
{
    const QString join = DebtorNoteListSql::join();
    dataset.setSelectSql(DebtorNoteListSql::select({}, DebtorNoteListSql::Reading::WalkNameIndex));
    fb::ModifySql sql = fb::ModifySql::forTable(u"SENET_BORCLU"_s, DataModuleColumns::senetBorclu(), join);
    // A row is a note: several rows share the debtor's ID, so a row is read
    // again by its note's key, or it would turn into the debtor's first note.
    sql.refreshSql = join + u" WHERE SENET_TUTAR.ID = :OLD_ID1"_s;
    dataset.setModifySql(sql);
    dataset.setKeyField(u"ID1"_s);
}

} // namespace

TFrm_DataModule::TFrm_DataModule(const QString &user, const QString &password, QObject *parent)
    : QObject(parent)
    , Transaction(Database)
    , Transaction1(Database)
    , Tr_Tanim(Database)
    , Tr_Senet_Ayar(Database)
    , Tr_Liste(Database)
    , Tbl_Cari_Kart(Transaction1)
    , Tbl_Senet_Borclu(Transaction)
    , Tbl_Senet_Tutar(Transaction)
    , Tbl_Senet_Tahsilat(Transaction)
    , Tbl_Tanimlar(Tr_Tanim)
    , Tbl_Senet_Ayar(Tr_Senet_Ayar)
    , Tbl_Rapor(Transaction)
    , Tbl_TRapor(Transaction)
    , Tbl_Vadesi_Gelen(Tr_Liste)
    , Tbl_Senet_Vade_Liste(Tr_Liste)
    , Tbl_Tum_Senetler(Tr_Liste)
    , Tbl_Bakiye_Listesi(Transaction)
    , Tbl_Rapor1(Transaction)
    , Tbl_Rapor2(Transaction)
    , Tbl_Tmp(Transaction)
    , pFIBQuery1(Transaction)
    , Ds_Cari_Kart(&Tbl_Cari_Kart)
    , Ds_Senet_Borclu(&Tbl_Senet_Borclu)
    , Ds_Senet_Tutar(&Tbl_Senet_Tutar)
    , Ds_Senet_Tahsilat(&Tbl_Senet_Tahsilat)
    , Ds_Tanimlar(&Tbl_Tanimlar)
    , Ds_Senet_Ayar(&Tbl_Senet_Ayar)
    , Ds_Rapor(&Tbl_Rapor)
    , Ds_TRapor(&Tbl_TRapor)
    , Ds_Vadesi_Gelen(&Tbl_Vadesi_Gelen)
    , Ds_Senet_Vade_Liste(&Tbl_Senet_Vade_Liste)
    , Ds_Tum_Senetler(&Tbl_Tum_Senetler)
    , Ds_Bakiye_Listesi(&Tbl_Bakiye_Listesi)
    , Ds_Rapor1(&Tbl_Rapor1)
    , Ds_Rapor2(&Tbl_Rapor2)
    , m_fisNo(Tbl_Tanimlar)
{
    Database.setParams({QString(), user, password});
    configureRegister();
    configureSettings();
    configureLists();
    pFIBQuery1.setSql(clearPrintSelectionSql);
}

TFrm_DataModule::~TFrm_DataModule()
{
    closeOnDestruction(Database);
}

void TFrm_DataModule::configureRegister()
{
    // The order the debtor grid shows, so that rows fetched in slices join
    // it at its end; the engine walks the name index.
    Tbl_Senet_Borclu.setSelectSql(u"select * from senet_borclu ORDER BY BORCLU COLLATE PXW_TURK"_s);
    makeEditable(Tbl_Senet_Borclu, u"SENET_BORCLU"_s, DataModuleColumns::senetBorclu());
    Tbl_Senet_Borclu.setFetchInSlices(FirstRowsOfLongList);

    Tbl_Senet_Tutar.setSelectSql(
        u"select * from senet_tutar where senet_borclu_id=:id ORDER BY VADE_TARIHI"_s);
    makeEditable(Tbl_Senet_Tutar, u"SENET_TUTAR"_s, DataModuleColumns::senetTutar());
    Tbl_Senet_Tutar.setMasterSource(&Ds_Senet_Borclu);
    // The debtor row is read again after each note or collection is posted,
    // so the register shows what the database holds for it.
    Tbl_Senet_Tutar.setRefreshMasterAfterPost(true);

    Tbl_Senet_Tahsilat.setSelectSql(
        u"select * from senet_tahsilat where senet_borclu_id=:id ORDER BY TARIH"_s);
    makeEditable(Tbl_Senet_Tahsilat, u"SENET_TAHSILAT"_s, DataModuleColumns::senetTahsilat());
    Tbl_Senet_Tahsilat.setMasterSource(&Ds_Senet_Borclu);
    Tbl_Senet_Tahsilat.setRefreshMasterAfterPost(true);

    Tbl_Rapor.setSelectSql(u"select * from SENET_TUTAR where (SENET_BORCLU_ID=:id)and"
                           "(yazdir='True') order by VADE_TARIHI"_s);
    Tbl_Rapor.setMasterSource(&Ds_Senet_Borclu);

    Tbl_TRapor.setSelectSql(u"select count(*)as adet,sum(tutar)as toplam from SENET_TUTAR "
                            "where (SENET_BORCLU_ID=:id)and(yazdir='True')"_s);
    Tbl_TRapor.setMasterSource(&Ds_Senet_Borclu);
    // Only printing reads the print selection and its totals: running them
    // again on every move of the debtor list would double its cost.
    Tbl_Rapor.setLoadOnRead(true);
    Tbl_TRapor.setLoadOnRead(true);
}

void TFrm_DataModule::configureSettings()
{
    Tbl_Cari_Kart.setSelectSql(u"select * from BORCLU"_s);
    makeEditable(Tbl_Cari_Kart, u"BORCLU"_s, DataModuleColumns::borclu());

    Tbl_Tanimlar.setSelectSql(u"SELECT * FROM TANIMLAR"_s);
    makeEditable(Tbl_Tanimlar, u"TANIMLAR"_s, DataModuleColumns::tanimlar());

    Tbl_Senet_Ayar.setSelectSql(u"SELECT * FROM SENET_AYAR"_s);
    makeEditable(Tbl_Senet_Ayar, u"SENET_AYAR"_s, DataModuleColumns::senetAyar());
}

void TFrm_DataModule::configureLists()
{
    makeDebtorNoteList(Tbl_Vadesi_Gelen);
    makeDebtorNoteList(Tbl_Senet_Vade_Liste);
    makeDebtorNoteList(Tbl_Tum_Senetler);
    Tbl_Vadesi_Gelen.setFetchInSlices(FirstRowsOfLongList);
    Tbl_Tum_Senetler.setFetchInSlices(FirstRowsOfLongList);
    Tbl_Senet_Vade_Liste.setFetchInSlices(FirstRowsOfLongList);
    Tbl_Bakiye_Listesi.setSelectSql(balanceSelect);
}

void TFrm_DataModule::openDatabase(const QString &fileName)
{
    Database.close();
    Database.setPath(fileName);
    Database.open();
    // The datasets name every column of this version; a company made by an
    // earlier one gains the newer columns before anything reads it.
    SchemaUpgrade::upgradeCompany(Database);
}

void TFrm_DataModule::closeDatabase()
{
    Database.close();
}

void TFrm_DataModule::openMainWindowDatasets()
{
    Tbl_Senet_Borclu.open();
    Tbl_Senet_Tutar.open();
    Tbl_Senet_Tahsilat.open();
    Tbl_Tanimlar.open();
    Tbl_Senet_Ayar.open();
}

void TFrm_DataModule::closeAtExit()
{
    Tbl_Tanimlar.close();
    Tbl_Senet_Ayar.close();
    Tbl_Senet_Tutar.close();
    Tbl_Senet_Tahsilat.close();
    Tbl_Senet_Borclu.close();
    Database.close();
}

void TFrm_DataModule::clearPrintSelection()
{
    pFIBQuery1.exec();
}

QString TFrm_DataModule::Fis_No()
{
    return m_fisNo.next(fisNoSelector);
}
