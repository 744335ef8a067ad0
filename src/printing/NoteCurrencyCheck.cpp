/*
 * Builds the currency-mismatch warning for a note print. notice walks every selection row and
 * keeps the notes whose lira-ness disagrees with the layout's wording. It names each by tracking
 * number, or by due date and amount, and collects the distinct currencies regardless of case.
 * listed caps the names shown at listedNotes, and instead suggests the layout's companion or a
 * generic template of the other wording.
 */
#include "NoteCurrencyCheck.h"

#include "LiraCurrency.h"
#include "NotePrintCatalogue.h"

#include "fb/Dataset.h"
#include "fb/RowView.h"
#include "settings/DateFormat.h"
#include "settings/NumberFormat.h"
#include "settings/RegionalFormat.h"
#include "text/TurkishCase.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Column indexes are looked up once by field name, so the loop reads each row by position.
struct SelectionColumns
{
    int number;
    int due;
    int amount;
    int currency;
};

// How the warning names a note: its tracking number, as the notes grid
// shows it, or its due date and amount when it has none.
QString noteName(const fb::RowView &row, const SelectionColumns &columns, const QString &currency)
{
    const QString number = row.text(columns.number).trimmed();
    // A blank tracking number falls back to the due date and the amount.
    if (!number.isEmpty())
        return number;
    const fb::Decimal amount = row.decimal(columns.amount);
    QString shownAmount =
        NumberFormat::format(ScaledNumber{amount.units, amount.scale}, RegionalFormat::amountPattern).trimmed();
    // An empty currency adds nothing, so a lira note saved without one shows the bare amount.
    if (!currency.isEmpty())
        shownAmount += u' ' + currency;
    const QDate due = row.date(columns.due);
    // A note with no valid due date is named "vadesiz" followed by the amount.
    if (!due.isValid())
        return u"vadesiz %1"_s.arg(shownAmount);
    return u"%1 vadeli %2"_s.arg(DateFormat::format(due), shownAmount);
}

QString listed(const QStringList &names)
{
    const QString shown = names.mid(0, NoteCurrencyCheck::listedNotes).join(u", "_s);
    // With 12 names and listedNotes at 10, the first ten are joined and "ve 2 senet daha" follows;
    // ten or fewer are shown as they are.
    if (names.size() <= NoteCurrencyCheck::listedNotes)
        return shown;
    return u"%1 ve %2 senet daha"_s.arg(shown).arg(names.size() - NoteCurrencyCheck::listedNotes);
}

QString instead(const NotePrintLayout &layout, AmountWording wording)
{
    // A companion is suggested by its caption; otherwise the advice names a template of the
    // opposite wording to the layout's.
    if (const NotePrintLayout *companion = NotePrintCatalogue::companion(layout))
        return u"\"%1\" şablonunu"_s.arg(companion->caption);
    return wording == AmountWording::Lira ? u"bir döviz şablonu"_s : u"bir Türk lirası şablonu"_s;
}

} // namespace

QString NoteCurrencyCheck::notice(const fb::Dataset &selection, const NotePrintLayout &layout, AmountWording wording)
{
    // An unknown wording cannot be checked, so it gives no warning.
    if (wording == AmountWording::Unknown)
        return {};

    const SelectionColumns columns{selection.fieldIndex(u"TAKIP_NO"_s), selection.fieldIndex(u"VADE_TARIHI"_s),
                                   selection.fieldIndex(u"TUTAR"_s), selection.fieldIndex(u"PARA_BIRIMI"_s)};
    const bool wantLira = wording == AmountWording::Lira;
    QStringList names;
    QStringList currencies; // as first written; "usd" after "USD" is the same one
    QStringList currencyKeys;
    for (int i = 0; i < selection.recordCount(); ++i) {
        const fb::RowView row = selection.row(i);
        const QString currency = row.text(columns.currency).trimmed();
        // Notes whose lira-ness matches the layout are skipped. For example, a "USD" note on a
        // lira layout gives is() false against wantLira true, so it is listed.
        if (LiraCurrency::is(currency) == wantLira)
            continue;
        names.append(noteName(row, columns, currency));
        // Distinct currencies are keyed by their folded text, and the first spelling is kept for
        // display.
        const QString key = TurkishCase::fold(currency);
        if (!currencyKeys.contains(key)) {
            currencyKeys.append(key);
            currencies.append(currency);
        }
    }
    if (names.isEmpty())
        return {};

    // Only the lira case lists the offending currencies; on a foreign layout every listed note is
    // lira, so naming the currency adds nothing.
    if (wantLira) {
        return u"Seçili senetlerden %1 tanesi TL değil (%2): %3. Bu şablon Türk lirası yazar; "
               "bu senetler için %4 kullanın."_s
            .arg(names.size())
            .arg(currencies.join(u", "_s), listed(names), instead(layout, wording));
    }
    return u"Seçili senetlerden %1 tanesi Türk lirası: %2. Bu şablon tutarı döviz olarak yazar; "
           "bu senetler için %3 kullanın."_s
        .arg(names.size())
        .arg(listed(names), instead(layout, wording));
}
