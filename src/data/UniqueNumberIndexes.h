#pragma once

#include <QList>
#include <QString>

namespace fb {
class Database;
class Transaction;
} // namespace fb

// The unique indexes that keep a tracking number (SENET_TUTAR.TAKIP_NO) and
// a collection number (SENET_TAHSILAT.TAHSILAT_NO) to one row each, however
// many desks number at once. Empty text, which a counter set to empty text
// gives every row, and null stay allowed any number of times: the index
// holds the number with empty text read as null.
class UniqueNumberIndexes
{
public:
    struct Index
    {
        QString name;
        QString table;
        QString column;
    };

    static const QList<Index> &all();

    // The statement that creates `index`; schema/data.sql holds the same.
    static QString createSql(const Index &index);

    // Gives an older file each index it lacks, unless its column already
    // holds a number twice: such a file keeps its data as it is and goes
    // without that index until the duplicates are put right (senet-arac
    // mukerrer-numaralar lists them). Throws fb::Error.
    static void install(fb::Database &database);

    static bool exists(fb::Transaction &transaction, const Index &index);
    static bool holdsDuplicates(fb::Transaction &transaction, const Index &index);
};
