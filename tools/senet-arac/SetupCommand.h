#pragma once

#include <QStringList>

class QTextStream;

// senet-arac kurulum KLASOR --firma KOD --kullanici AD
// The password comes as one line on standard input, never on the command
// line where other users of the machine could read it.
class SetupCommand
{
public:
    SetupCommand(QTextStream &in, QTextStream &out) : m_in(in), m_out(out) {}

    void run(const QStringList &arguments); // throws UsageError, SetupError

private:
    QString readPassword();

    QTextStream &m_in;
    QTextStream &m_out;
};
