/*
 * Shows a stored decimal with thousands separators and the column's decimals, and reads typed text
 * back as a decimal at that same scale. Text that cannot be read at that scale yields a refusal
 * message instead of a value.
 */
#include "EditorAmount.h"

#include "fb/Decimal.h"
#include "fb/ValueConvert.h"
#include "settings/NumberFormat.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

EditorAmount::EditorAmount(int decimals, bool zeroWhenEmpty, QWidget *parent)
    : EditorLine(parent)
    , m_decimals(decimals)
    , m_zeroWhenEmpty(zeroWhenEmpty)
{
    line()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void EditorAmount::setValue(const QVariant &value)
{
    if (fb::ValueConvert::isNull(value)) {
        line()->clear();
        return;
    }
    const fb::Decimal amount = fb::ValueConvert::decimalOf(value, -m_decimals);
    // With 2 decimals the pattern is ",0.00"; with none it is ",0".
    const QString pattern = m_decimals > 0 ? u",0."_s + QString(m_decimals, u'0') : u",0"_s;
    line()->setText(NumberFormat::format(ScaledNumber{amount.units, amount.scale}, pattern));
    line()->selectAll();
}

EditorWidget::Result EditorAmount::result() const
{
    const QString typed = line()->text().trimmed();
    const fb::Decimal zero{0, -m_decimals};
    // An emptied entry stores zero at the column's scale when zeroWhenEmpty was set, and otherwise
    // gives an empty result.
    if (typed.isEmpty())
        return m_zeroWhenEmpty ? Result{QVariant::fromValue(zero), {}} : Result{};
    const auto number = NumberFormat::parse(typed, m_decimals);
    // A number that parses but cannot be put at the column's scale is refused just like unreadable
    // text.
    const auto scaled = number ? number->withScale(-m_decimals) : std::nullopt;
    if (!scaled) {
        return {{}, u"\"%1\" geçerli bir tutar değil. Tutarı en fazla %2 ondalık haneyle, örneğin 1.234,56 "
                    "biçiminde giriniz."_s.arg(typed).arg(m_decimals)};
    }
    return {QVariant::fromValue(fb::Decimal{scaled->units, scaled->scale}), {}};
}
