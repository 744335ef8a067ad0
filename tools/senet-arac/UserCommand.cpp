/*
 * Adds a user to the registry database or renews an existing one. --yonetici is taken out of the
 * arguments before CommandArguments sees them. --haklar names are mapped through RightNames, and
 * the password is read from standard input. RegistryUser::save runs in one transaction, which is
 * committed before the outcome and the granted rights are printed.
 */
#include "UserCommand.h"

#include "CommandArguments.h"
#include "CompanyLookup.h"
#include "PasswordInput.h"
#include "UsageError.h"

#include "data/RegistryUser.h"
#include "data/UserRights.h"
#include "fb/Database.h"
#include "fb/Transaction.h"

#include <QTextStream>

#include <algorithm>
#include <iterator>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A flag without a value, removed by hand before the generic parse.
const QString AdministratorFlag = u"--yonetici"_s;

// The names "--haklar" takes, in the order they are told back.
const std::pair<QString, UserRights::Right> RightNames[] = {
    {u"ekle"_s, UserRights::Right::Ekle},
    {u"degistir"_s, UserRights::Right::Degistir},
    {u"sil"_s, UserRights::Right::Sil},
    {u"incele"_s, UserRights::Right::Incele},
};

} // namespace

void UserCommand::run(const QStringList &arguments)
{
    QStringList rest = arguments;
    // Repeats are refused here, because removeAll below would drop them silently.
    if (rest.count(AdministratorFlag) > 1)
        throw UsageError(u"%1 seçeneği birden çok kez verildi."_s.arg(AdministratorFlag));
    // removeAll returns how many copies it removed, so a value above 0 means the flag was given.
    const bool administrator = rest.removeAll(AdministratorFlag) > 0;
    const CommandArguments parsed(rest, {u"kullanici"_s, u"haklar"_s});
    const QString folder = parsed.positional(1, u"tek bir KLASOR"_s).constFirst();
    const QString userName = parsed.text(u"kullanici"_s);
    // A name made only of blanks is refused too.
    if (userName.trimmed().isEmpty())
        throw UsageError(u"Kullanıcı adı boş olamaz."_s);
    // Rights are parsed before the password is read, so a bad --haklar fails before standard input
    // is touched. Without --haklar the list is empty, and only the administrator right can be set.
    const UserRights rights = parseRights(parsed.has(u"haklar"_s) ? parsed.text(u"haklar"_s) : QString(),
                                          administrator);
    const QString password = PasswordInput::read(m_in);

    fb::Database database;
    database.setParams(CompanyLookup::registryLogin(folder));
    database.open();
    fb::Transaction transaction(database);
    const RegistryUser::Outcome outcome = RegistryUser::save(transaction, userName, password, rights);
    // Commit is reached only when save returns.
    transaction.commit();
    database.close();

    m_out << (outcome == RegistryUser::Outcome::Added ? u"Kullanıcı eklendi: %1\n"_s
                                                      : u"Kullanıcının şifresi ve hakları yenilendi: %1\n"_s)
                 .arg(userName)
          << u"  Haklar: "_s << describe(rights) << u'\n';
    m_out.flush();
}

UserRights UserCommand::parseRights(const QString &list, bool administrator)
{
    UserRights rights;
    rights.set(UserRights::Right::Yonetici, administrator);
    // Pieces are split on commas, with empty ones skipped and each trimmed. For example "ekle,
    // sil,," grants ekle and sil. Names compare case-sensitively, and a repeated name just sets
    // the same right again.
    for (const QString &item : list.split(u',', Qt::SkipEmptyParts)) {
        const QString name = item.trimmed();
        const auto *found = std::find_if(std::begin(RightNames), std::end(RightNames),
                                         [&](const auto &known) { return known.first == name; });
        if (found == std::end(RightNames))
            throw UsageError(u"Bilinmeyen hak: %1 (ekle, degistir, sil, incele)"_s.arg(name));
        rights.set(found->second, true);
    }
    return rights;
}

QString UserCommand::describe(const UserRights &rights)
{
    QStringList granted;
    // Names follow RightNames' order, with yonetici last. With ekle, sil and the administrator
    // right the result is "ekle, sil, yonetici"; with no rights it is "yok".
    for (const auto &[name, right] : RightNames) {
        if (rights.has(right))
            granted << name;
    }
    if (rights.has(UserRights::Right::Yonetici))
        granted << u"yonetici"_s;
    return granted.isEmpty() ? u"yok"_s : granted.join(u", "_s);
}
