#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

// What a benchmark over a company file is started with: the file, how many
// rounds its one option asks for, and the database login from the
// environment (SENET_DB_USER, SENET_DB_PASSWORD).
struct BenchCommandLine
{
    QString companyFile;
    int count = 0;
    QString user;
    QString password;

    // nullopt, after writing the usage, when no company file is given.
    static std::optional<BenchCommandLine> parse(const QStringList &args, const QString &program,
                                                 const QString &countOption, int defaultCount)
    {
        if (args.size() < 2) {
            QTextStream(stderr) << "usage: " << program << " COMPANY.FDB [" << countOption << " N]\n";
            return std::nullopt;
        }
        const qsizetype at = args.indexOf(countOption);
        BenchCommandLine line;
        line.companyFile = args.at(1);
        line.count = at > 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : defaultCount;
        line.user = qEnvironmentVariable("SENET_DB_USER", QStringLiteral("SYSDBA"));
        line.password = qEnvironmentVariable("SENET_DB_PASSWORD");
        return line;
    }
};
