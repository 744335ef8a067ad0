/*
 * Shows a stored whole number with thousands separators and reads typed text back as a qlonglong,
 * or gives a refusal when the text is not a whole number.
 */
#include "EditorInteger.h"

#include "settings/NumberFormat.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

EditorInteger::EditorInteger(bool zeroWhenEmpty, QWidget *parent)
    : EditorLine(parent)
    , m_zeroWhenEmpty(zeroWhenEmpty)
{
    line()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void EditorInteger::setValue(const QVariant &value)
{
    // A null value opens an empty entry, and selecting all lets the first keystroke replace the
    // number.
    line()->setText(value.isNull() ? QString() : NumberFormat::format(ScaledNumber{value.toLongLong(), 0}, u",0"));
    line()->selectAll();
}

EditorWidget::Result EditorInteger::result() const
{
    const QString typed = line()->text().trimmed();
    if (typed.isEmpty())
        return m_zeroWhenEmpty ? Result{qlonglong(0), {}} : Result{};
    const auto number = NumberFormat::parse(typed, 0);
    if (!number) {
        return {{}, u"\"%1\" geçerli bir tam sayı değil. Sayıyı ondalık hanesiz, örneğin 1.250 "
                    "biçiminde giriniz."_s.arg(typed)};
    }
    return {qlonglong(number->units), {}};
}
