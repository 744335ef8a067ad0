#pragma once

#include <QString>
#include <QStringList>

namespace fb { class Database; }

// The row version of the tables several desks edit at once: the column
// SURUM, stepped by a trigger of the table with every change of the row, so
// a desk saving a row it read earlier finds out whether another desk has
// changed it since (the datasets update on the key and the version read).
// A new row starts without a version; the first change makes it 1.
//
// install() gives a file the triggers this version expects, replacing one
// whose text differs and making an inactive one active again; a file that is
// up to date is left untouched. The columns themselves come with the
// template and, in older files, with SchemaUpgrade. Throws fb::Error with
// the client's text.
class RowVersionSchema
{
public:
    static QString column();
    static const QStringList &tables();
    static QString triggerName(const QString &table);

    static void install(fb::Database &database);
};
