#pragma once

class QTextStream;
struct InstallationAccount;
struct InstallationResult;

// What a set-up created, told to the person who ran it.
class SetupReport
{
public:
    static void print(QTextStream &out, const InstallationResult &result,
                      const InstallationAccount &account);
};
