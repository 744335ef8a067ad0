#pragma once

#include <QStringList>

class QTextStream;

// senet-arac demo KLASOR
// A ready-to-use installation for trying the program: company and user
// "DEMO" with a generated password, a few hundred debtors of sample data, and
// the program's settings beside this executable pointing at it, the login
// remembered.
class DemoCommand
{
public:
    explicit DemoCommand(QTextStream &out) : m_out(out) {}

    void run(const QStringList &arguments); // throws UsageError, SetupError, fb::Error, IniWriteError

private:
    void writeSettings(const QString &folder, const QString &password);

    QTextStream &m_out;
};
