#pragma once

#include "fb/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace fb { class Transaction; }

// The tracking and collection numbers a company file holds on more than one
// row: what keeps a file from gaining its unique number indexes
// (UniqueNumberIndexes), listed so that someone can put them right. Empty
// text and null are no numbers.
class DuplicateNumbers
{
public:
    enum class Kind { Note, Collection };

    struct Row
    {
        Kind kind;
        QString number;
        QString debtor;   // SENET_BORCLU.BORCLU; empty for a row of no debtor
        QDate date;       // a note's due date, a collection's date
        fb::Decimal amount;
        QString currency;
    };

    // The notes, then the collections, each kind ordered by number, then by
    // date. Throws fb::Error.
    static QList<Row> read(fb::Transaction &transaction);
};
