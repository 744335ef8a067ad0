#pragma once

#include <QString>
#include <array>
#include <optional>

namespace fb { class Dataset; }

// The two document counters of the company's TANIMLAR row: TAKIP_NO numbers
// notes, TAHSILAT_NO collections. A proposal never consumes a number; the
// window that saves the new row writes the pending number back, so a number
// whose row was abandoned is proposed again.
//
// Several desks may share one company. A counter is therefore only changed
// with its row locked and read again: the initialisation of a null counter is
// committed at once (an abandoned proposal must not keep the row locked for
// the rest of the run), and a write-back never moves the counter backwards.
class FisNoCounters
{
public:
    enum Selector { TakipNo = 1, TahsilatNo = 2 };

    // `tanimlar` is the dataset over TANIMLAR in its own transaction; the
    // counters are committed there and never roll back with a register.
    explicit FisNoCounters(fb::Dataset &tanimlar);

    // The number after the selected counter, remembered as pending. A null
    // counter is first set to "000000" and committed; an empty table gets its
    // row. Any other selector gives "" and changes nothing.
    QString next(int selector);

    // The last number next() proposed for `selector`; "" when none.
    QString pending(int selector) const;

    // Stores the pending number of `selector` in its counter, commits the
    // counters' transaction and reopens the dataset. The number is stored
    // when the counter still holds what next() read, or when the number lies
    // beyond the counter (another desk stored a lower one, or none); a counter
    // another desk has moved past it, or set to another pattern, is kept.
    // Nothing happens when no number of that counter was proposed.
    void writeBack(int selector);

    // The rule of every write of a counter: `number` may replace the counter
    // now holding `stored` (none: null) when the counter still holds `read`,
    // what the writer read before the user saw it, or when `number` lies
    // beyond it. A counter another desk has moved on is kept otherwise.
    static bool mayReplace(const QString &read, const QString &number, const std::optional<QString> &stored);

    // For a writer of several columns of the row: locks the counter rows in
    // the counters' transaction, so that no other desk changes them until its
    // next commit or releaseLock(), and reads them again.
    void lockAndReread();
    void releaseLock(); // rolls back the counters' transaction

private:
    static bool isCounter(int selector) { return selector == TakipNo || selector == TahsilatNo; }
    void initialiseWhenNull(const QString &column);
    bool mayStore(int selector, const QString &number) const;
    void store(const QString &column, const QString &number);
    void setNumberingMark(bool on);

    fb::Dataset &m_tanimlar;
    std::array<std::optional<QString>, 2> m_pending; // indexed by selector - 1
    std::array<QString, 2> m_read;                   // the counters as next() read them
};
