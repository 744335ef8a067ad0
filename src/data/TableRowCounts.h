#pragma once

#include "fb/ConnectionParams.h"

#include <QMap>
#include <QString>

// The number of rows of every table of a database, by table name: what a
// restored copy must hold to be the same as its original.
class TableRowCounts
{
public:
    static QMap<QString, qint64> read(const fb::ConnectionParams &database); // throws fb::Error

    // One Turkish line for each table whose count differs; empty when the two agree.
    static QStringList differences(const QMap<QString, qint64> &original, const QMap<QString, qint64> &copy);
};
