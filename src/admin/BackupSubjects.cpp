/*
 * Adapts the two data modules the program holds open to the backup and restore commands, each
 * method picking the company module or the registry module by kind. The constructor copies the
 * company code and both connection parameter sets once, so release() followed by reopen() connects
 * again to the same paths after the modules have closed their connections.
 */
#include "BackupSubjects.h"

#include "data/TFrm_DataModule.h"
#include "data/TFrm_DataModule_Firma.h"

using namespace Qt::StringLiterals;

BackupSubjects::BackupSubjects(TFrm_DataModule &company, TFrm_DataModule_Firma &registry)
    : m_company(company)
    , m_registry(registry)
    , m_companyCode(registry.Tbl_Firmalar.isOpen() ? registry.Tbl_Firmalar.text(u"FIRMA_KODU"_s) : QString())
    , m_companyParams(company.Database.params())
    , m_registryParams(registry.IBDatabase.params())
{
}

fb::ConnectionParams BackupSubjects::params(DatabaseKind::Kind kind) const
{
    return kind == DatabaseKind::Registry ? m_registryParams : m_companyParams;
}

QString BackupSubjects::describe(DatabaseKind::Kind kind) const
{
    if (kind == DatabaseKind::Registry)
        return u"firma ve kullanıcı kayıtları (FIRMA.FDB)"_s;
    return u"%1 firmasının verileri"_s.arg(m_companyCode);
}

void BackupSubjects::release(DatabaseKind::Kind kind)
{
    if (kind == DatabaseKind::Registry)
        m_registry.closeDatabase();
    else
        m_company.closeDatabase();
}

void BackupSubjects::reopen(DatabaseKind::Kind kind)
{
    if (kind == DatabaseKind::Company) {
        m_company.openDatabase(m_companyParams.path);
        return;
    }
    m_registry.openDatabase(m_registryParams.path);
    // Reports print the logged-in company's row and the login reads the users.
    m_registry.Tbl_Kullanicilar.open();
    m_registry.Tbl_Firmalar.open();
    // Puts the company table back on the logged-in company's row, found by the code captured at
    // construction.
    m_registry.Tbl_Firmalar.locate(u"FIRMA_KODU"_s, m_companyCode);
}
