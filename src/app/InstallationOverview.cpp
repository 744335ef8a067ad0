/*
 * Writes a plain-text summary of an installation to a stream: the database folder from the
 * settings, each company row of the registry database with row counts of its debtor, note and
 * collection tables, then the number of users. The registry is opened once through
 * TFrm_DataModule_Firma and walked row by row. Each company's own database is opened in a fresh
 * TFrm_DataModule that lives only for one pass of the loop.
 */
#include "InstallationOverview.h"

#include "data/TFrm_DataModule.h"
#include "data/TFrm_DataModule_Firma.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "settings/DatabasePaths.h"
#include "settings/DatabaseSettings.h"

InstallationOverview::InstallationOverview(const DatabaseSettings &settings)
    : m_settings(settings)
{
}

void InstallationOverview::print(QTextStream &out) const
{
    const QString folder = m_settings.databaseFolder();
    out << "Veri tabanı klasörü: " << folder << '\n';

    TFrm_DataModule_Firma registry(m_settings.user(), m_settings.password());
    registry.openDatabase(DatabasePaths::registryDatabase(folder));
    fb::Dataset &companies = registry.Tbl_Firmalar;
    companies.open();
    out << "Firmalar: " << companies.recordCount() << '\n';
    for (companies.first(); !companies.eof(); companies.next()) {
        const QString dataYol = companies.text(QStringLiteral("DATA_YOL"));
        const QString title = companies.text(QStringLiteral("UNVANI"));
        out << "  " << companies.text(QStringLiteral("FIRMA_KODU"));
        if (!title.isEmpty())
            out << " (" << title << ')';
        out << ", veri tabanı " << dataYol;
        // A company database that cannot be opened or counted only marks its own line, and the
        // loop goes on with the next company. A failure of the registry itself is not caught here
        // and reaches the caller.
        try {
            TFrm_DataModule company(m_settings.user(), m_settings.password());
            company.openDatabase(DatabasePaths::companyDatabase(folder, dataYol));
            const auto count = [&](const QString &table) {
                return fb::Query::scalar(company.Transaction, QStringLiteral("SELECT COUNT(*) FROM ") + table)
                    .toLongLong();
            };
            out << ": " << count(QStringLiteral("SENET_BORCLU")) << " borçlu, "
                << count(QStringLiteral("SENET_TUTAR")) << " senet, "
                << count(QStringLiteral("SENET_TAHSILAT")) << " tahsilat\n";
        } catch (const fb::Error &e) {
            out << ": açılamadı (" << e.message() << ")\n";
        }
    }
    fb::Dataset &users = registry.Tbl_Kullanicilar;
    users.open();
    out << "Kullanıcılar: " << users.recordCount() << '\n';
}
