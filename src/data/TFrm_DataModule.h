#pragma once

#include "FisNoCounters.h"

#include "fb/DataSource.h"
#include "fb/Database.h"
#include "fb/Dataset.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QObject>

// One company's data: debtors, notes, collections, debtor cards, note print
// settings and the counters, with every dataset the windows read and write
// them through. The current row of Tbl_Senet_Borclu is the current debtor;
// its notes, collections and print selection follow it as details.
//
// The members are public and carry the names the windows know them by; the
// module only wires them together and keeps the orders that matter.
class TFrm_DataModule : public QObject
{
    Q_OBJECT
public:
    // The connection stays closed until openDatabase(); user and password
    // come from the caller's settings.
    TFrm_DataModule(const QString &user, const QString &password, QObject *parent = nullptr);
    ~TFrm_DataModule() override; // disconnects, committing what is open

    // Closes the connection (committing), points it at `fileName` and opens
    // it, adding the columns a file of an earlier version lacks.
    void openDatabase(const QString &fileName);
    void closeDatabase(); // commits every open transaction

    // The datasets the main window needs from its first showing, opened in
    // the order the details expect.
    void openMainWindowDatasets();
    // Leaving through the exit command: the register datasets close, then the
    // connection, whose close commits everything still open.
    void closeAtExit();
    // Deselects every note of the company for printing (in Transaction).
    void clearPrintSelection();

    // --- numbering of notes and collections ---
    // Set immediately before each Fis_No() call: FisNoCounters::TakipNo or
    // FisNoCounters::TahsilatNo; any other value makes Fis_No() return "".
    int fisNoSelector = 0;
    // Proposes the next number of the selected counter without consuming it.
    QString Fis_No();
    // A saving window takes the number of its new row with this: drawn from
    // the counter of `selector` under a lock and committed at once.
    QString drawFisNo(int selector) { return m_fisNo.draw(selector); }
    // For a writer that gives the number back when its row could not be
    // stored, unless another desk has drawn since.
    FisNoCounters::Drawn takeFisNo(int selector) { return m_fisNo.take(selector); }
    void giveBackFisNo(int selector, const FisNoCounters::Drawn &drawn) { m_fisNo.giveBack(selector, drawn); }
    const FisNoCounters &fisNoCounters() const { return m_fisNo; }

    fb::Database Database;

    fb::Transaction Transaction;    // register: debtors, notes, collections, reports
    fb::Transaction Transaction1;   // debtor cards
    fb::Transaction Tr_Tanim;       // counters and general definitions
    fb::Transaction Tr_Senet_Ayar;  // note print settings
    fb::Transaction Tr_Liste;       // company-wide lists

    fb::Dataset Tbl_Cari_Kart;
    fb::Dataset Tbl_Senet_Borclu;
    fb::Dataset Tbl_Senet_Tutar;    // detail of Ds_Senet_Borclu
    fb::Dataset Tbl_Senet_Tahsilat; // detail of Ds_Senet_Borclu
    fb::Dataset Tbl_Tanimlar;
    fb::Dataset Tbl_Senet_Ayar;
    fb::Dataset Tbl_Rapor;          // detail: the debtor's notes selected for printing
    fb::Dataset Tbl_TRapor;         // detail: their count ADET and total TOPLAM
    fb::Dataset Tbl_Vadesi_Gelen;
    fb::Dataset Tbl_Senet_Vade_Liste; // select replaced by the due-notes window
    fb::Dataset Tbl_Tum_Senetler;
    fb::Dataset Tbl_Bakiye_Listesi;
    fb::Dataset Tbl_Rapor1;         // select set by the report commands
    fb::Dataset Tbl_Rapor2;         // select set by the report commands

    fb::Query Tbl_Tmp;              // statement set by its user
    fb::Query pFIBQuery1;           // clears the print selection

    fb::DataSource Ds_Cari_Kart;
    fb::DataSource Ds_Senet_Borclu;
    fb::DataSource Ds_Senet_Tutar;
    fb::DataSource Ds_Senet_Tahsilat;
    fb::DataSource Ds_Tanimlar;
    fb::DataSource Ds_Senet_Ayar;
    fb::DataSource Ds_Rapor;
    fb::DataSource Ds_TRapor;
    fb::DataSource Ds_Vadesi_Gelen;
    fb::DataSource Ds_Senet_Vade_Liste;
    fb::DataSource Ds_Tum_Senetler;
    fb::DataSource Ds_Bakiye_Listesi;
    fb::DataSource Ds_Rapor1;
    fb::DataSource Ds_Rapor2;

private:
    void configureRegister();
    void configureSettings();
    void configureLists();

    FisNoCounters m_fisNo;
};
