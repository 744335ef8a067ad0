#pragma once

#include <QStringList>

class QTextStream;
class UserRights;

// senet-arac kullanici KLASOR --kullanici AD [--yonetici] [--haklar ekle,degistir,sil,incele]
// Adds a user to the registry "FIRMA.FDB" of KLASOR or, when the name is
// there, gives that user a new password and rights: the way back in when
// the only administrator has forgotten the password. The password comes as
// one line on standard input; rights not named are withheld.
class UserCommand
{
public:
    UserCommand(QTextStream &in, QTextStream &out) : m_in(in), m_out(out) {}

    void run(const QStringList &arguments); // throws UsageError, SetupError, fb::Error

private:
    static UserRights parseRights(const QString &list, bool administrator);
    static QString describe(const UserRights &rights);

    QTextStream &m_in;
    QTextStream &m_out;
};
