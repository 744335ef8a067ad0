#pragma once

#include <QDateTime>
#include <QString>

// The data database of a new company: a copy of the installation's template,
// named after the moment the company was added.
class CompanyDatabaseFile
{
public:
    // The DATA_YOL of a company added at `moment`: year, hour, minute and
    // second joined by "_", e.g. "2024_14_05_33".
    static QString nameFor(const QDateTime &moment);

    // Copies the template of the database folder to the company database
    // named `dataYol` and returns its path. Never overwrites: a name already
    // taken by a file (in any letter case) is refused. Throws SetupError.
    static QString createFromTemplate(const QString &folder, const QString &dataYol);

    struct Created
    {
        QString dataYol; // the name stored in the company's row
        QString path;    // the new database file
    };

    // Copies the template under the name of `moment`, or of the first later
    // second whose name no file takes in any letter case: a company added at
    // the same time of day on another day of the year gets its own file.
    // A folder on a server gets the database through the server, with the
    // connection's `user` and `password` (ServerCompanyDatabase). Throws
    // SetupError with the reason (no template, the copy failed); nothing is
    // left behind then.
    static Created createAtFreeName(const QString &folder, const QDateTime &moment,
                                    const QString &user = {}, const QString &password = {});

    // Removes a database made by createAtFreeName() whose company was not
    // saved after all: a local file directly, one on a server through it.
    static void discard(const QString &path, const QString &user, const QString &password);
};
