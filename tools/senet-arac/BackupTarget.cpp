/*
 * Turns the words of a backup or restore command into a BackupTarget and then into connection
 * parameters. parse first strips "--firmalar" and the caller's bare flags, because
 * CommandArguments takes every "--" word as an option that needs a value, and hands it only what
 * is left. registry() and database() then build logins with the tool's account; a company target
 * opens the registry to find its file.
 */
#include "BackupTarget.h"

#include "CommandArguments.h"
#include "CompanyLookup.h"
#include "ConnectionAccount.h"
#include "UsageError.h"

#include "settings/DatabasePaths.h"

using namespace Qt::StringLiterals;

BackupTarget BackupTarget::parse(QStringList &arguments, const QStringList &flags)
{
    // Taken out before CommandArguments sees the list, which would refuse it as an unknown option.
    // Giving it more than once is accepted.
    const bool registry = arguments.removeAll(u"--firmalar"_s) > 0;
    for (const QString &flag : flags) {
        // Counted before removeAll, which would otherwise hide a repeat.
        if (arguments.count(flag) > 1)
            throw UsageError(u"%1 seçeneği birden çok kez verildi."_s.arg(flag));
        arguments.removeAll(flag);
    }
    const CommandArguments parsed(arguments, {u"firma"_s, u"dosya"_s});
    BackupTarget target;
    // The folder is kept exactly as written.
    target.folder = parsed.positional(1, u"tek bir KLASOR"_s).constFirst();
    // Both options given or neither gives two equal booleans, so exactly one of them passes.
    if (registry == parsed.has(u"firma"_s))
        throw UsageError(u"--firma KOD ya da --firmalar seçeneklerinden biri verilmeli."_s);
    target.file = parsed.text(u"dosya"_s);
    target.kind = registry ? DatabaseKind::Registry : DatabaseKind::Company;
    if (!registry)
        target.companyCode = parsed.text(u"firma"_s);
    return target;
}

fb::ConnectionParams BackupTarget::registry() const
{
    return ConnectionAccount::forDatabase(DatabasePaths::registryDatabase(folder));
}

fb::ConnectionParams BackupTarget::database() const
{
    if (kind == DatabaseKind::Registry)
        return registry();
    return ConnectionAccount::forDatabase(CompanyLookup::companyDatabase(folder, companyCode));
}
