/*
 * Collects the folder, company code, user name and the password from standard input. It then
 * creates the installation with the database account from DatabaseSettings and prints what was
 * created through SetupReport.
 */
#include "SetupCommand.h"

#include "CommandArguments.h"
#include "PasswordInput.h"
#include "SetupReport.h"

#include "data/Installation.h"
#include "settings/DatabaseSettings.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

void SetupCommand::run(const QStringList &arguments)
{
    const CommandArguments parsed(arguments, {u"firma"_s, u"kullanici"_s});
    const QString folder = parsed.folder();
    InstallationAccount account;
    account.companyCode = parsed.text(u"firma"_s);
    account.userName = parsed.text(u"kullanici"_s);
    // Read only after the options parse, so a bad command line fails before standard input is
    // touched.
    account.password = PasswordInput::read(m_in);

    const DatabaseSettings settings;
    const InstallationResult result = Installation(settings.user(), settings.password())
                                          .create(folder, account);
    SetupReport::print(m_out, result, account);
}
