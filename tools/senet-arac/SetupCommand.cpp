#include "SetupCommand.h"

#include "CommandArguments.h"
#include "PasswordInput.h"
#include "SetupReport.h"

#include "data/Installation.h"
#include "settings/DatabaseSettings.h"

#include <QFileInfo>
#include <QTextStream>

using namespace Qt::StringLiterals;

void SetupCommand::run(const QStringList &arguments)
{
    const CommandArguments parsed(arguments, {u"firma"_s, u"kullanici"_s});
    const QString folder = QFileInfo(parsed.positional(1, u"tek bir KLASOR"_s).first()).absoluteFilePath();
    InstallationAccount account;
    account.companyCode = parsed.text(u"firma"_s);
    account.userName = parsed.text(u"kullanici"_s);
    account.password = PasswordInput::read(m_in);

    const DatabaseSettings settings;
    const InstallationResult result = Installation(settings.user(), settings.password())
                                          .create(folder, account);
    SetupReport::print(m_out, result, account);
}
