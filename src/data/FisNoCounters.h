#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace fb { class Dataset; }

// The two document counters of the company's TANIMLAR row: TAKIP_NO numbers
// notes, TAHSILAT_NO collections. A proposal never consumes a number, so a
// number whose row was abandoned is proposed again; the number a new row
// keeps is drawn only when the row is saved.
//
// Several desks may share one company. A number is therefore drawn under a
// lock on the counters' row, from what the counter holds at that moment, and
// committed at once: the lock lasts milliseconds, and no two desks can ever
// be given the same number.
class FisNoCounters
{
public:
    enum Selector { TakipNo = 1, TahsilatNo = 2 };

    // `tanimlar` is the dataset over TANIMLAR in its own transaction; the
    // counters are committed there and never roll back with a register.
    explicit FisNoCounters(fb::Dataset &tanimlar);

    // The number after the selected counter as it is read now, for a new row
    // to show. A null counter is first set to "000000" and committed; an
    // empty table gets its row. Any other selector gives "" and changes
    // nothing.
    QString next(int selector);

    // The number of a new row being saved: the number after what the counter
    // holds now (a null counter counts as "000000"), stored in the counter
    // and committed before the lock is given back. Another desk drawing at
    // the same moment is waited for briefly; a row held longer gives a
    // Turkish explanation. Throws fb::Error; the counter is unchanged then.
    QString draw(int selector);

    // A number drawn, with what the counter held before (null for a null
    // counter), for a writer that may have to give it back.
    struct Drawn
    {
        QString number;
        QVariant before;
    };
    Drawn take(int selector); // draw(), remembering the counter's value

    // Gives `drawn` back to the counter of `selector` while the counter
    // still holds it: the row it was taken for could not be stored. Once
    // another desk has drawn after it, the counter keeps its place and the
    // number stays unused. Throws fb::Error.
    void giveBack(int selector, const Drawn &drawn);

    // How many times a draw found the counters' row held by another desk and
    // tried again.
    int lockConflictsMet() const { return m_lockConflictsMet; }

    // The rule by which a counter typed in by hand replaces the stored one:
    // `number` may replace the counter now holding `stored` (none: null) when
    // the counter still holds `read`, what the writer read before the user
    // saw it, or when `number` lies beyond it. A counter another desk has
    // moved on is kept otherwise.
    static bool mayReplace(const QString &read, const QString &number, const std::optional<QString> &stored);

    // For a writer of several columns of the row: locks the counter rows in
    // the counters' transaction, so that no other desk changes them until its
    // next commit or releaseLock(), and reads them again.
    void lockAndReread();
    void releaseLock(); // rolls back the counters' transaction

private:
    static bool isCounter(int selector) { return selector == TakipNo || selector == TahsilatNo; }
    void initialiseWhenNull(const QString &column);
    void lockWaitingBriefly();
    void store(const QString &column, const QVariant &value);
    void setNumberingMark(bool on);

    fb::Dataset &m_tanimlar;
    int m_lockConflictsMet = 0;
};
