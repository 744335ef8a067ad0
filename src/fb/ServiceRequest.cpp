/*
 * Builds the start blocks of backup and restore requests with the client's parameter block
 * builder, and recognises the closing line of a restore. build makes an SPB_START builder, lets
 * the caller's lambda add the action and its items, and copies out the finished bytes before
 * disposing of the builder.
 */
#include "ServiceRequest.h"

#include "ClientStatus.h"

#include <ibase.h>

#include <QScopeGuard>

namespace fb {

namespace {

// Page size in bytes given to every restore.
constexpr int kRestorePageSize = 16384;

template<typename Fill>
QByteArray build(Fill &&fill)
{
    ClientStatus status;
    Firebird::IXpbBuilder *builder = status.call([](auto *s) {
        return ClientStatus::util()->getXpbBuilder(s, Firebird::IXpbBuilder::SPB_START, nullptr, 0);
    });
    const auto dispose = qScopeGuard([builder] { builder->dispose(); });
    return status.call([&](auto *s) {
        fill(builder, s);
        // The bytes are copied while the builder still exists; the guard disposes of it after the
        // return value is made.
        return QByteArray(reinterpret_cast<const char *>(builder->getBuffer(s)), builder->getBufferLength(s));
    });
}

} // namespace

// Verbose output is what lets a caller look at a cancel request regularly;
// a backup sent through the attachment must stay quiet, since its bytes
// travel where the lines would.
QByteArray ServiceRequest::backup(const QString &databaseOnHost, const QString &backupFile, Output output)
{
    return build([&](Firebird::IXpbBuilder *builder, auto *s) {
        builder->insertTag(s, isc_action_svc_backup);
        builder->insertString(s, isc_spb_dbname, databaseOnHost.toUtf8().constData());
        builder->insertString(s, isc_spb_bkp_file, backupFile.toUtf8().constData());
        if (output == Output::Verbose)
            builder->insertTag(s, isc_spb_verbose);
    });
}

QByteArray ServiceRequest::restore(const QString &backupFile, const QString &databaseOnHost, Target target)
{
    return build([&](Firebird::IXpbBuilder *builder, auto *s) {
        builder->insertTag(s, isc_action_svc_restore);
        builder->insertString(s, isc_spb_dbname, databaseOnHost.toUtf8().constData());
        builder->insertString(s, isc_spb_bkp_file, backupFile.toUtf8().constData());
        // A restore is always verbose, because endsWholeRestore needs its closing line.
        builder->insertTag(s, isc_spb_verbose);
        // Replace overwrites an existing database; NewFile asks for the database to be created.
        builder->insertInt(s, isc_spb_options, target == Target::Replace ? isc_spb_res_replace : isc_spb_res_create);
        builder->insertInt(s, isc_spb_res_page_size, kRestorePageSize);
    });
}

bool ServiceRequest::endsWholeRestore(const QString &line)
{
    // A plain substring test, so any line that contains the phrase counts.
    return line.contains(QLatin1StringView("finishing, closing, and going home"));
}

} // namespace fb
