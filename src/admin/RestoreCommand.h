#pragma once

#include "data/DatabaseKind.h"

#include <functional>

class BackupSubjects;
class DatabaseRestore;
class QWidget;

// "Geri Yükle": the person chooses the company's data or the registry and a
// backup file; the file is restored into a new database beside the current
// one and checked while a progress dialog shows the service's lines. Only
// after the person confirms is it put in place, with the program's own
// connection closed meanwhile; the replaced file is kept under a dated name.
// A file that is refused changes nothing.
class RestoreCommand
{
public:
    struct Hooks
    {
        // Lets the person save or drop unsaved register changes first; false stops.
        std::function<bool()> settleCompany;
        // Shows the company again once its connection is back, as after a login.
        std::function<void()> showCompany;
    };

    RestoreCommand(BackupSubjects &subjects, QWidget *window, Hooks hooks);

    void run();

private:
    bool prepare(DatabaseRestore &restore, const QString &file);
    bool confirmed(DatabaseKind::Kind kind, const QString &file);
    void putInPlace(DatabaseRestore &restore, DatabaseKind::Kind kind);

    BackupSubjects &m_subjects;
    QWidget *m_window;
    Hooks m_hooks;
};
