#pragma once

#include <QString>

// The database files inside the database folder, built by plain
// concatenation as the installation expects. The folder is a local path, or
// a server address ("host:/path", "host/port:/path") whose separator is
// always "/". An empty folder gives a root path such as "/FIRMA.FDB", which
// then fails to open with the database client's own message.
class DatabasePaths
{
public:
    static bool isServerAddress(const QString &folder);

    static QString registryDatabase(const QString &folder); // FIRMA.FDB
    // A company's data database; `dataYol` is the DATA_YOL of its registry row.
    // In a local folder an existing file whose name differs only in letter
    // case ("2024_14_05_33.FDB" for ".Fdb") is the company's file.
    static QString companyDatabase(const QString &folder, const QString &dataYol);
    // The empty company database copied for a new company.
    static QString templateDatabase(const QString &folder);
};
