#pragma once

#include "fb/Dataset.h"

#include <QList>
#include <QPointer>

// Notes where datasets stand and brings them back there. A report walks the
// datasets it prints, and a master that moves re-reads its details, which
// would leave the main window on another debtor or another note; putting
// masters back before their details restores every row as it was.
class DatasetRowKeeper
{
public:
    // Duplicates are kept once; datasets closed now are not restored.
    explicit DatasetRowKeeper(const QList<fb::Dataset *> &datasets);

    // Moves each kept dataset that is still open back to its row, masters
    // first. Throws fb::Error when a detail cannot be read again.
    void restore();

private:
    struct Position
    {
        QPointer<fb::Dataset> dataset;
        int row = -1;
        int masterDepth = 0;
    };

    QList<Position> m_positions;
};
