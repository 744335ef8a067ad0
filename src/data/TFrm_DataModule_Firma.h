#pragma once

#include "fb/DataSource.h"
#include "fb/Database.h"
#include "fb/Dataset.h"
#include "fb/Transaction.h"

#include <QObject>

// The company registry "FIRMA.FDB": the companies and the users who may log
// in. One transaction serves all four datasets, so a save or cancel in the
// company window also ends what the user window posted, and the reverse.
//
// The members are public and carry the names the windows know them by; the
// module only wires them together.
class TFrm_DataModule_Firma : public QObject
{
    Q_OBJECT
public:
    // The connection stays closed until openDatabase(); user and password
    // come from the caller's settings.
    TFrm_DataModule_Firma(const QString &user, const QString &password, QObject *parent = nullptr);
    ~TFrm_DataModule_Firma() override; // disconnects, committing what is open

    // Closes the connection (committing), points it at `fileName` and opens
    // it, adding the trail of changes a file of an earlier version lacks.
    void openDatabase(const QString &fileName);
    void closeDatabase(); // commits the open transaction

    fb::Database IBDatabase;
    fb::Transaction IBTransaction;

    fb::Dataset Tbl_Firma_Tanim;  // company window: editable
    fb::Dataset Tbl_Kullanici;    // user window: editable
    fb::Dataset Tbl_Firmalar;     // login list and the logged-in company
    fb::Dataset Tbl_Kullanicilar; // login check

    fb::DataSource Ds_Firma_Tanim;
    fb::DataSource Ds_Kullanici;
    fb::DataSource Ds_Firmalar;
    fb::DataSource Ds_Kullanicilar;
};
