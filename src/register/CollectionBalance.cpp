/*
 * Computes the balance from the total items of the two grids' footers rather than from the
 * datasets, working in whole cents. A collections footer recalculation triggers update(); a notes
 * recalculation either asks the collections grid to recalculate, which updates the balance through
 * that same signal, or clears the balance directly when it no longer applies.
 */
#include "CollectionBalance.h"

#include "data/TFrm_DataModule.h"
#include "fb/Decimal.h"
#include "settings/NumberFormat.h"
#include "ui/DatasetTableModel.h"
#include "ui/grid/DataGrid.h"

using namespace Qt::StringLiterals;

namespace {

// Scale of cents: units are hundredths.
constexpr int amountScale = -2;

// A footer sum as cents: exact for NUMERIC amounts, rounded otherwise.
qint64 centsOf(const QVariant &sum)
{
    if (sum.metaType() == QMetaType::fromType<fb::Decimal>()) {
        const auto amount = sum.value<fb::Decimal>();
        const auto cents = ScaledNumber{amount.units, amount.scale}.withScale(amountScale);
        // When the exact rescale gives no result, the amount is rounded to cents by way of a
        // double.
        if (cents)
            return cents->units;
        return fb::Decimal::fromDouble(amount.toDouble(), amountScale).units;
    }
    return fb::Decimal::fromDouble(sum.toDouble(), amountScale).units;
}

} // namespace

CollectionBalance::CollectionBalance(TFrm_DataModule &data, DataGrid *notes, DataGrid *collections,
                                     QObject *parent)
    : QObject(parent)
    , m_data(data)
    , m_notes(notes)
    , m_collections(collections)
{
    connect(m_collections, &DataGrid::footerRecalculated, this, &CollectionBalance::update);
    connect(m_notes, &DataGrid::footerRecalculated, this, &CollectionBalance::notesRecalculated);
    // Run once at construction so the footer is set before either grid recalculates.
    update();
}

QString CollectionBalance::text() const
{
    if (!isShown())
        return {};
    // Integer cents: notes 1500.50 (150050) less collections 200.25 (20025) gives 130025,
    // formatted as 1,300.25.
    const qint64 balance = centsOf(m_notes->footerValue(totalItem)) - centsOf(m_collections->footerValue(totalItem));
    return NumberFormat::format(ScaledNumber{balance, amountScale}, u"#,##0.00");
}

bool CollectionBalance::isShown() const
{
    return m_data.Tbl_Senet_Tahsilat.isOpen() && m_data.Tbl_Senet_Tutar.isOpen()
        && m_notes->datasetModel()->rowCount() > 0 && m_collections->datasetModel()->rowCount() > 0;
}

void CollectionBalance::notesRecalculated()
{
    if (isShown())
        m_collections->recalculateFooter();
    else
        update(); // a balance that no longer applies does not linger
}

void CollectionBalance::update()
{
    m_collections->setFooterText(balanceItem, text());
}
