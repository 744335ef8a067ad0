#pragma once

#include "data/UserRights.h"

#include <QList>
#include <QString>

// Which right lets a user run a command of the main window, known by any of
// its captions. Administration and the template designers belong to
// administrators; adding, changing and deleting debtors, notes and
// collections to the rights of those names; printing, previewing and
// exporting to INCELE. Kaydet and Vazgeç settle what an add, change or
// delete started, so any of those rights reaches them. Everything else
// (leaving, the calculators, the due list, help) is open to every user.
class CommandRights
{
public:
    // The rights any one of which admits the command; empty when every
    // user may run it.
    static QList<UserRights::Right> admitting(const QString &caption);
    static bool allows(const UserRights &rights, const QString &caption);
};
