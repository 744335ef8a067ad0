/*
 * Turns a list's filter entries into one row predicate. predicate() prepares each entry once
 * through makeCondition(), which picks a Condition kind from the column's field type. The returned
 * lambda then checks each Condition against a row with holds() and rejects the row on the first
 * one that fails. The conditions sit in a shared vector, so copies of the predicate share one
 * prepared set.
 */
#include "ColumnFilter.h"

#include "settings/DateFormat.h"
#include "settings/NumberFormat.h"
#include "ui/grid/FilterPattern.h"

#include <memory>
#include <vector>

using fb::Field;

namespace {

// One entry made ready for its column's type before the rows are walked.
struct Condition
{
    enum class Kind { StoredText, PlainText, Date, Number, Nothing };

    Kind kind;
    int column;
    Field::Type type;
    FilterPattern pattern;
    QDate date;
    ScaledNumber number;
};

bool sameValue(ScaledNumber a, ScaledNumber b)
{
    // Both numbers are compared at the smaller of their scales. Example: 1250 at scale 2 and 125
    // at scale 1 are both brought to scale 1 first. If either withScale() yields nothing, the
    // values count as different.
    const int scale = qMin(a.scale, b.scale);
    const auto left = a.withScale(scale);
    const auto right = b.withScale(scale);
    return left && right && *left == *right;
}

bool isNumeric(Field::Type type)
{
    return type == Field::Type::Integer || type == Field::Type::Decimal || type == Field::Type::Float;
}

Condition makeCondition(int column, const QString &entry, const QList<Field> &fields,
                        Qt::CaseSensitivity sensitivity)
{
    // An entry on a column outside fields becomes a Nothing condition, which admits no row.
    const bool known = column >= 0 && column < fields.size();
    const Field::Type type = known ? fields[column].type : Field::Type::Text;
    Condition condition{known ? Condition::Kind::PlainText : Condition::Kind::Nothing, column, type,
                        FilterPattern(entry, sensitivity), {}, {}};
    if (!known)
        return condition;
    // Text columns always match the pattern on the raw stored text. Dates and numbers parse the
    // entry only when it has no wildcards; otherwise they stay PlainText and match the column's
    // displayed text.
    if (type == Field::Type::Text) {
        condition.kind = Condition::Kind::StoredText;
    } else if (type == Field::Type::Date && !condition.pattern.isPattern()) {
        condition.date = DateFormat::parse(entry);
        // An entry that does not parse as a date admits no row in this column.
        condition.kind = condition.date.isValid() ? Condition::Kind::Date : Condition::Kind::Nothing;
    } else if (isNumeric(type) && !condition.pattern.isPattern()) {
        const auto number = NumberFormat::parse(entry);
        condition.kind = number ? Condition::Kind::Number : Condition::Kind::Nothing;
        // The default ScaledNumber only fills the field; a Nothing condition never reads it.
        condition.number = number.value_or(ScaledNumber{});
    }
    return condition;
}

bool holds(const Condition &condition, const fb::RowView &row)
{
    const int column = condition.column;
    switch (condition.kind) {
    case Condition::Kind::StoredText:
        return condition.pattern.matches(row.rawText(column));
    case Condition::Kind::PlainText:
        return condition.pattern.matches(row.text(column));
    case Condition::Kind::Date:
        return row.date(column) == condition.date;
    case Condition::Kind::Number:
        // A null cell never equals a number.
        if (row.isNull(column))
            return false;
        if (condition.type == Field::Type::Decimal) {
            const fb::Decimal value = row.decimal(column);
            return sameValue(ScaledNumber{value.units, value.scale}, condition.number);
        }
        if (condition.type == Field::Type::Integer)
            return sameValue(ScaledNumber{row.integer(column), 0}, condition.number);
        // Only numeric types reach Number, so this branch is Float, compared as doubles: only an
        // exactly equal value matches.
        return row.number(column) == condition.number.toDouble();
    case Condition::Kind::Nothing:
        break;
    }
    return false;
}

} // namespace

ColumnFilter::ColumnFilter(Qt::CaseSensitivity sensitivity)
    : m_sensitivity(sensitivity)
{
}

void ColumnFilter::setEntry(int column, const QString &entry)
{
    // An empty entry drops the column's condition, so that column no longer restricts rows.
    if (entry.isEmpty())
        m_entries.remove(column);
    else
        m_entries.insert(column, entry);
}

fb::Dataset::RowFilter ColumnFilter::predicate(const QList<Field> &fields) const
{
    // Conditions are built at this call. A later setEntry() does not change a predicate that was
    // already returned.
    auto conditions = std::make_shared<std::vector<Condition>>();
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        conditions->push_back(makeCondition(it.key(), it.value(), fields, m_sensitivity));
    return [conditions](const fb::RowView &row) {
        for (const Condition &condition : *conditions) {
            if (!holds(condition, row))
                return false;
        }
        return true;
    };
}
