/*
 * Answers report-variable lookups by turning the requested name into a ReportNameKey and comparing
 * it against a fixed table of word variables and one balance name. A word variable reads one
 * column of the current row of a data-module dataset, chosen through a pointer-to-member, and
 * converts the amount with the plain or the foreign-currency words function. The balance subtracts
 * two column totals taken over all loaded rows. Nothing is cached: each call reads the datasets as
 * they stand, so the result follows whatever rows are current when the template evaluates.
 */
#include "ReportVariableValues.h"

#include "AmountInWords.h"
#include "ReportBindingNames.h"

#include "data/TFrm_DataModule.h"
#include "report/expression/ReportExpressionError.h"
#include "report/expression/ReportNameKey.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// One table entry: the variable name, a pointer-to-member picking which dataset of TFrm_DataModule
// to read, the column in it, and whether the words take the foreign-currency form.
struct WordVariable
{
    QString name;
    fb::Dataset TFrm_DataModule::*query;
    QString field;
    bool foreignCurrency;
};

const std::array<WordVariable, 6> &wordVariables()
{
    // Built on the first call and shared by every later one; the array size must match the six
    // entries listed.
    static const std::array<WordVariable, 6> variables{{
        {u"Senet_Yazi"_s, &TFrm_DataModule::Tbl_Rapor, u"TUTAR"_s, false},
        {u"Senet_Yazi_Doviz"_s, &TFrm_DataModule::Tbl_Rapor, u"TUTAR"_s, true},
        {u"Tahsilat_Yazi"_s, &TFrm_DataModule::Tbl_Senet_Tahsilat, u"TUTAR"_s, false},
        {u"Tahsilat_Yazi_Doviz"_s, &TFrm_DataModule::Tbl_Senet_Tahsilat, u"TUTAR"_s, true},
        {u"TSenet_Yazi"_s, &TFrm_DataModule::Tbl_TRapor, u"TOPLAM"_s, false},
        {u"TSenet_Yazi_Doviz"_s, &TFrm_DataModule::Tbl_TRapor, u"TOPLAM"_s, true},
    }};
    return variables;
}

const QString balanceVariable = u"ihtarname_bakiye"_s;

double currentAmount(const fb::Dataset &query, const QString &field)
{
    // Short-circuit order matters: currentRow() and isNull() are consulted only on an open query.
    if (!query.isOpen() || query.currentRow() < 0 || query.isNull(field))
        return 0.0;
    return query.number(field);
}

// Summed in the column's own scale, so that cents add up exactly as the
// grid footer's do.
double columnTotal(const fb::Dataset &rows, const QString &field)
{
    if (!rows.isOpen())
        return 0.0;
    const int column = rows.fieldIndex(field);
    if (column < 0)
        return 0.0;
    const fb::Field &description = rows.fields().at(column);
    if (description.type != fb::Field::Type::Decimal && description.type != fb::Field::Type::Integer) {
        double total = 0.0;
        for (int row = 0; row < rows.recordCount(); ++row)
            total += rows.row(row).number(column);
        return total;
    }
    // Exact path: add the raw scaled units of each non-null value, then convert once. With scale
    // -2, rows 10.10 and 0.20 add as 1010 + 20 = 1030 units, giving 10.30 without rounding drift
    // from summing doubles.
    qint64 units = 0;
    for (int row = 0; row < rows.recordCount(); ++row)
        units += rows.row(row).isNull(column) ? 0 : rows.row(row).decimal(column).units;
    return fb::Decimal{units, description.scale}.toDouble();
}

QString words(const WordVariable &variable, double amount)
{
    try {
        // Both converters get mode 0; an AmountOutOfRange is rethrown with the variable's name in
        // front, as "Senet_Yazi: <message>".
        return variable.foreignCurrency ? Tutar_Yazi_Doviz(0, amount) : Tutar_Yazi(0, amount);
    } catch (const AmountOutOfRange &error) {
        throw ReportExpressionError(u"%1: %2"_s.arg(variable.name, error.message()));
    }
}

} // namespace

std::optional<QVariant> ReportVariableValues::value(const QString &name) const
{
    const QString key = ReportNameKey::of(name);
    for (const WordVariable &variable : wordVariables()) {
        // m_data.*variable.query dereferences the member pointer to reach the chosen dataset of
        // this data module.
        if (ReportNameKey::of(variable.name) == key)
            return words(variable, currentAmount(m_data.*variable.query, variable.field));
    }
    if (ReportNameKey::of(balanceVariable) == key)
        return debtorBalance();
    // A matched name never reaches here, so nullopt always means the name is not one of this
    // table's.
    return std::nullopt;
}

double ReportVariableValues::debtorBalance() const
{
    // A closed dataset or a missing TUTAR column counts as 0 on its side of the subtraction.
    return columnTotal(m_data.Tbl_Senet_Tutar, u"TUTAR"_s) - columnTotal(m_data.Tbl_Senet_Tahsilat, u"TUTAR"_s);
}
