#pragma once

#include "data/DatabaseKind.h"
#include "fb/ConnectionParams.h"

#include <QString>

class TFrm_DataModule;
class TFrm_DataModule_Firma;

// The two databases a person can back up and restore from the main window,
// as the program holds them: the logged-in company's data and the registry
// "FIRMA.FDB". Releasing one closes the program's own connection to it, so
// that its file can be replaced; reopening connects again to the file now
// under that name.
class BackupSubjects
{
public:
    // The registry's company list stands on the logged-in company.
    BackupSubjects(TFrm_DataModule &company, TFrm_DataModule_Firma &registry);

    QString companyCode() const { return m_companyCode; }
    fb::ConnectionParams params(DatabaseKind::Kind kind) const;
    // "DEMO firmasının verileri", "firma ve kullanıcı kayıtları (FIRMA.FDB)".
    QString describe(DatabaseKind::Kind kind) const;

    void release(DatabaseKind::Kind kind); // commits what is open
    void reopen(DatabaseKind::Kind kind);  // throws fb::Error

private:
    TFrm_DataModule &m_company;
    TFrm_DataModule_Firma &m_registry;
    QString m_companyCode;
    fb::ConnectionParams m_companyParams;
    fb::ConnectionParams m_registryParams;
};
