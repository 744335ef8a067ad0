#pragma once

#include <QStringList>

class QTextStream;

// senet-arac kurulum KLASOR --firma KOD --kullanici AD
// The password comes as one line on standard input (PasswordInput). The user
// is the installation's administrator, with every right.
class SetupCommand
{
public:
    SetupCommand(QTextStream &in, QTextStream &out) : m_in(in), m_out(out) {}

    void run(const QStringList &arguments); // throws UsageError, SetupError

private:
    QTextStream &m_in;
    QTextStream &m_out;
};
