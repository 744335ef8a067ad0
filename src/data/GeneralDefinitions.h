#pragma once

#include <QList>
#include <QString>

namespace fb {
class Dataset;
}

// The company's TANIMLAR row as "Genel Tanımlar" shows and saves it: the two
// document counters and the default currency. Other desks may number notes
// and collections while the window is open, so a counter is saved under a
// lock on the row, read again, and compared with what the window showed
// (FisNoCounters::mayReplace).
class GeneralDefinitions
{
public:
    // Empty text stands for null: an emptied counter starts again from
    // "000000" at the next number.
    struct Values
    {
        QString takipNo;
        QString tahsilatNo;
        QString paraBirimi;
    };

    // A counter whose typed value was not saved: another desk had moved it
    // on since the row was read, and it keeps `value`.
    struct KeptCounter
    {
        QString column; // "TAKIP_NO" or "TAHSILAT_NO"
        QString value;
    };

    // `tanimlar` is the dataset over TANIMLAR in the counters' transaction.
    explicit GeneralDefinitions(fb::Dataset &tanimlar);

    // Reads the row afresh, whatever the dataset showed before, and remembers
    // the counters as read. Throws fb::Error.
    Values read();

    // Saves the currency as typed and each counter the user changed since
    // read(), unless another desk has moved it on in the meantime (and the
    // typed number does not lie beyond it); a counter left as read is never
    // written back. Commits the counters' transaction and reads the row
    // again. Returns the counters kept. Throws fb::Error; nothing is saved
    // then.
    QList<KeptCounter> save(const Values &typed);

private:
    fb::Dataset &m_tanimlar;
    Values m_read;
};
