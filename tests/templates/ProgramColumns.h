#pragma once

// The fields a note template may read, as the program provides them: the
// columns of the tables behind each report dataset, read from the system
// tables of freshly created databases of both kinds, and the two totals of
// the print selection.

#include "data/DatabaseSchema.h"
#include "printing/ReportBindingNames.h"
#include "report/expression/ReportNameKey.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QHash>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

class ProgramColumns
{
public:
    ProgramColumns()
    {
        const QString company = m_dir.filePath(u"data.fdb"_s);
        const QString registry = m_dir.filePath(u"firma.fdb"_s);
        DatabaseSchema::createCompanyFile({company, u"SYSDBA"_s, u"test"_s});
        DatabaseSchema::createRegistryFile({registry, u"SYSDBA"_s, u"test"_s});

        add(u"Fr_Senet_Tutar"_s, company, u"SENET_TUTAR"_s);
        add(u"Fr_Senet_Borclu"_s, company, u"SENET_BORCLU"_s);
        add(u"Fr_Senet_Ayar"_s, company, u"SENET_AYAR"_s);
        add(u"Fr_Senet_Tahsilat"_s, company, u"SENET_TAHSILAT"_s);
        add(u"Fr_Firma"_s, registry, u"FIRMA_TANIM"_s);
        // The totals query names its columns "adet" and "toplam"; unquoted
        // aliases come back in capitals.
        m_columns.insert(ReportNameKey::of(u"Fr_R1"_s), {u"ADET"_s, u"TOPLAM"_s});
    }

    bool provides(const QString &dataset) const { return m_columns.contains(ReportNameKey::of(dataset)); }

    // The columns in table order; empty for a dataset note printing does not fill.
    QStringList of(const QString &dataset) const { return m_columns.value(ReportNameKey::of(dataset)); }

    bool hasField(const QString &dataset, const QString &field) const
    {
        for (const QString &column : of(dataset)) {
            if (ReportNameKey::of(column) == ReportNameKey::of(field))
                return true;
        }
        return false;
    }

private:
    void add(const QString &dataset, const QString &databasePath, const QString &table)
    {
        fb::Database database;
        database.setParams({databasePath, u"SYSDBA"_s, u"test"_s});
        database.open();
        fb::Transaction transaction(database);
        fb::Query query(transaction);
        query.setSql(u"select trim(rdb$field_name) from rdb$relation_fields "
                     "where rdb$relation_name = :tablename order by rdb$field_position"_s);
        query.setParam(u"tablename"_s, table);
        query.exec();
        QStringList columns;
        while (query.next())
            columns.append(query.value(0).toString());
        transaction.commit();
        database.close();
        m_columns.insert(ReportNameKey::of(dataset), columns);
    }

    QTemporaryDir m_dir;
    QHash<QString, QStringList> m_columns;
};
