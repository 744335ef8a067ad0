#pragma once

#include "ui/verticalgrid/EditorKind.h"

#include <QString>
#include <QVariant>

struct VerticalGridRow;

// The values a vertical grid holds, in the type each editor kind works with:
// QString (no text is no value), QDate, qlonglong, fb::Decimal.
namespace VerticalGridValue {

// What a password row shows for any stored password.
inline const QString passwordMask = QStringLiteral("********");

// `value` in the kind's type; null stays null.
QVariant typed(EditorKind kind, const QVariant &value, int decimals);
// The text a row shows for its value when no editor covers it.
QString displayText(const VerticalGridRow &row, const QVariant &value);
// Equal as values: 12,50 and 12,5 are the same amount.
bool same(const QVariant &a, const QVariant &b);

} // namespace VerticalGridValue
