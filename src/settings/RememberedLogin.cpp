/*
 * Reads and writes the login record as four keys of section "ACILIS" through IniFile. The password
 * passes through PasswordCodec in each direction, so only its encoded form is ever stored.
 */
#include "settings/RememberedLogin.h"

#include "settings/FlagText.h"
#include "settings/IniFile.h"
#include "settings/PasswordCodec.h"
#include "settings/ProgramFolder.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Section = u"ACILIS"_s;

} // namespace

QString RememberedLogin::defaultFileName()
{
    return ProgramFolder::settingsFile(u"Acilis.ini"_s);
}

RememberedLogin RememberedLogin::read(const QString &fileName)
{
    const IniFile file(fileName);
    RememberedLogin login;
    login.remember = FlagText::isOn(file.readString(Section, u"ANIMSA"_s));
    login.company = file.readString(Section, u"FIRMA"_s);
    login.user = file.readString(Section, u"KULLANICI"_s);
    login.password = PasswordCodec::decode(file.readString(Section, u"SIFRE"_s));
    return login;
}

void RememberedLogin::write(const QString &fileName) const
{
    const IniFile file(fileName);
    // Every key is written even when remember is off, so a record remembered earlier is
    // overwritten with empty texts instead of being left in the file.
    file.writeString(Section, u"ANIMSA"_s, FlagText::of(remember));
    file.writeString(Section, u"FIRMA"_s, remember ? company : QString());
    file.writeString(Section, u"KULLANICI"_s, remember ? user : QString());
    // The password is encoded only when it is kept.
    file.writeString(Section, u"SIFRE"_s, remember ? PasswordCodec::encode(password) : QString());
}
