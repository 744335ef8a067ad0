/*
 * Creates a demo installation in a new folder. It sets up the registry and a "DEMO" company and
 * user with a generated password, fills the company with sample data, and then writes the
 * program's settings and a remembered login that point at it. Settings are written only after the
 * installation and the sample data succeed, and the password is printed last, once.
 */
#include "DemoCommand.h"

#include "CommandArguments.h"
#include "SampleDataCommand.h"
#include "SetupReport.h"

#include "data/Installation.h"
#include "data/PasswordGenerator.h"
#include "data/SampleData.h"
#include "data/SetupError.h"
#include "settings/DatabasePaths.h"
#include "settings/DatabaseSettings.h"
#include "settings/RememberedLogin.h"

#include <QFileInfo>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

const QString DemoName = u"DEMO"_s;
constexpr int PasswordLength = 12;

// 300 debtors, 3000 notes and 800 collections, passed to SampleDataCommand::fill.
SampleDataSize demoSize()
{
    SampleDataSize size;
    size.debtors = 300;
    size.notes = 3000;
    size.collections = 800;
    return size;
}

} // namespace

void DemoCommand::run(const QStringList &arguments)
{
    // No option names are allowed, so any "--" word is a usage error.
    const CommandArguments parsed(arguments, {});
    const QString folder = parsed.folder();
    // A server's folder is not to be seen from here: its set-up refuses one
    // that holds an installation.
    if (!DatabasePaths::isServerAddress(folder) && QFileInfo::exists(folder))
        throw SetupError(u"'%1' zaten var; tanıtım kurulumu yalnızca yeni bir klasöre yapılır."_s.arg(folder));

    InstallationAccount account;
    account.companyCode = DemoName;
    account.userName = DemoName;
    // A new 12-character password on every run. It is stored in the remembered login and printed
    // once.
    account.password = PasswordGenerator::generate(PasswordLength);
    const DatabaseSettings settings;
    const InstallationResult result = Installation(settings.user(), settings.password())
                                          .create(folder, account);
    SetupReport::print(m_out, result, account);
    SampleDataCommand(m_out).fill(result.companyDatabase, demoSize());
    // Called after the sample data is in. If the fill fails, the program's existing settings are
    // left untouched.
    writeSettings(folder, account.password);
    m_out << u"Şifre (bir kez gösterilir): %1\n"_s.arg(account.password);
    m_out.flush();
}

void DemoCommand::writeSettings(const QString &folder, const QString &password)
{
    const DatabaseSettings settings;
    settings.setDatabaseFolder(folder);
    RememberedLogin login;
    login.remember = true;
    login.company = DemoName;
    login.user = DemoName;
    login.password = password;
    // The login is remembered with the company, user and password, so the program can sign in to
    // the demo directly.
    login.write();
    m_out << u"Ayarlar yazıldı:\n"_s
          << u"  %1 (veri tabanı klasörü)\n"_s.arg(DatabaseSettings::defaultFileName())
          << u"  %1 (hatırlanan giriş)\n"_s.arg(RememberedLogin::defaultFileName());
}
