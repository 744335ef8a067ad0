#pragma once

#include <QString>
#include <array>
#include <optional>

namespace fb { class Dataset; }

// The two document counters of the company's TANIMLAR row: TAKIP_NO numbers
// notes, TAHSILAT_NO collections. A proposal never consumes a number; the
// window that saves the new row writes the pending number back, so a number
// whose row was abandoned is proposed again.
class FisNoCounters
{
public:
    enum Selector { TakipNo = 1, TahsilatNo = 2 };

    // `tanimlar` is the dataset over TANIMLAR in its own transaction; the
    // counters are committed there and never roll back with a register.
    explicit FisNoCounters(fb::Dataset &tanimlar);

    // The number after the selected counter, remembered as pending. A null
    // counter is first set to "000000" (posted, not committed); an empty
    // table gets its row. Any other selector gives "" and changes nothing.
    QString next(int selector);

    // The last number next() proposed for `selector`; "" when none.
    QString pending(int selector) const;

    // Stores the pending number of `selector` in its counter, commits the
    // counters' transaction and reopens the dataset. Nothing happens when no
    // number of that counter was proposed.
    void writeBack(int selector);

private:
    static bool isCounter(int selector) { return selector == TakipNo || selector == TahsilatNo; }
    void initialiseWhenNull(const QString &column);
    void postOrCancel();

    fb::Dataset &m_tanimlar;
    std::array<std::optional<QString>, 2> m_pending; // indexed by selector - 1
};
