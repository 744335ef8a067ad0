#pragma once

#include "CommittedReads.h"
#include "data/DatabaseSchema.h"
#include "data/TFrm_DataModule.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A company data database of its own for one test, seeded with a few
// debtors, and the data module opened on it as the login leaves it, with the
// main window's datasets open.
//
// Debtors in ID order: 1 ALİ YILMAZ with two notes (one marked for printing)
// and a collection, 2 AYŞE DEMİR with one note marked for printing, 3 CAN ÖZ
// with nothing.
class SeededCompany
{
public:
    static inline const QString user = QStringLiteral("SYSDBA");
    static inline const QString password = QStringLiteral("test");

    explicit SeededCompany(bool withDebtors = true)
    {
        path = dir.filePath(QStringLiteral("DATA.FDB"));
        DatabaseSchema::createCompanyFile({path, user, password});
        if (withDebtors) {
            for (const QString &statement : seedStatements())
                execCommitted(statement);
        }
        module = std::make_unique<TFrm_DataModule>(user, password);
        module->openDatabase(path);
        module->openMainWindowDatasets();
    }

    // What another desk would read now: only committed rows.
    QVariant committed(const QString &sql) const
    {
        return CommittedReads::scalar({path, user, password}, sql);
    }

    qint64 committedCount(const QString &table) const
    {
        return committed(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong();
    }

    void execCommitted(const QString &sql) const
    {
        CommittedReads::execute({path, user, password}, sql);
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TFrm_DataModule> module;

private:
    static QStringList seedStatements()
    {
        return {
            QStringLiteral("INSERT INTO SENET_BORCLU (ID, BORCLU, KEFIL) VALUES "
                           "(NEXT VALUE FOR GEN_SENET_BORCLU_ID, 'ALİ YILMAZ', 'VELİ KAYA')"),
            QStringLiteral("INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID, 'AYŞE DEMİR')"),
            QStringLiteral("INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID, 'CAN ÖZ')"),
            QStringLiteral("INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, YAZDIR, ODENDI) VALUES "
                           "(NEXT VALUE FOR GEN_SENET_TUTAR_ID, 1, 'A001', '2024-03-01', 100.00, 'True', 0)"),
            QStringLiteral("INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, YAZDIR, ODENDI) VALUES "
                           "(NEXT VALUE FOR GEN_SENET_TUTAR_ID, 1, 'A002', '2024-04-01', 50.25, NULL, 0)"),
            QStringLiteral("INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, YAZDIR, ODENDI) VALUES "
                           "(NEXT VALUE FOR GEN_SENET_TUTAR_ID, 2, 'A003', '2024-05-01', 200.00, 'True', 0)"),
            QStringLiteral("INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TAHSILAT_NO, TARIH, TUTAR) VALUES "
                           "(NEXT VALUE FOR GEN_SENET_TAHSILAT_ID, 1, 'T001', '2024-02-01', 30.00)"),
        };
    }
};
