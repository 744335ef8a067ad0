/*
 * Parses the company, the three row counts and a seed, then fills the company database. fill opens
 * the database and brings its schema up to date. It switches the trail's triggers off, writes rows
 * through SampleData and switches the triggers back on, whether the fill succeeded or threw. It
 * then prints the counts and the time taken.
 */
#include "SampleDataCommand.h"

#include "CommandArguments.h"
#include "CompanyLookup.h"
#include "ConnectionAccount.h"

#include "data/AuditTrailSchema.h"
#include "data/SampleData.h"
#include "data/SchemaUpgrade.h"
#include "fb/Database.h"

#include <QElapsedTimer>
#include <QTextStream>

using namespace Qt::StringLiterals;

void SampleDataCommand::run(const QStringList &arguments)
{
    const CommandArguments parsed(arguments, {u"firma"_s, u"borclu"_s, u"senet"_s, u"tahsilat"_s,
                                              u"tohum"_s});
    const QString folder = parsed.folder();
    const QString companyCode = parsed.text(u"firma"_s);
    SampleDataSize size;
    size.debtors = parsed.count(u"borclu"_s);
    size.notes = parsed.count(u"senet"_s);
    size.collections = parsed.count(u"tahsilat"_s);
    // Without --tohum the seed is 1, so runs that omit it all use the same seed.
    size.seed = parsed.number(u"tohum"_s, 1);
    fill(CompanyLookup::companyDatabase(folder, companyCode), size);
}

void SampleDataCommand::fill(const QString &path, const SampleDataSize &size)
{
    QElapsedTimer timer;
    timer.start();
    fb::Database database;
    database.setParams(ConnectionAccount::forDatabase(path));
    database.open();
    // The schema is upgraded before any rows are written or triggers touched.
    SchemaUpgrade::upgradeCompany(database);
    // Made-up rows are no one's change, and recording each would double the
    // load: the trail's triggers rest while it runs and are on again after.
    const QList<AuditedTable> &audited = AuditTrailSchema::companyTables();
    AuditTrailSchema::setTriggersActive(database, audited, false);
    SampleDataResult result;
    try {
        result = SampleData(database).fill(size, QDate::currentDate());
    } catch (...) {
        // Any exception first switches the triggers back on, then is rethrown, so a failed fill
        // does not leave the trail's triggers off.
        AuditTrailSchema::setTriggersActive(database, audited, true);
        throw;
    }
    // Re-enabled before close, while the connection is still open.
    AuditTrailSchema::setTriggersActive(database, audited, true);
    database.close();
    m_out << u"Örnek veri yazıldı: %1\n"_s.arg(path)
          << u"  Borçlu kartı: %1\n"_s.arg(result.cards)
          << u"  Borçlu:       %1\n"_s.arg(result.debtors)
          << u"  Senet:        %1 (son takip no %2)\n"_s.arg(result.notes).arg(result.lastTrackingNumber)
          << u"  Tahsilat:     %1 (son tahsilat no %2)\n"_s.arg(result.collections).arg(result.lastCollectionNumber)
          << u"  Tohum:        %1\n"_s.arg(size.seed)
          << u"  Süre:         %1 sn\n"_s.arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1);
    m_out.flush();
}
