/*
 * Keeps the stored password apart from the hidden entry. An empty entry gives back the stored
 * value unchanged, while typed text goes to textResult with maxLength.
 */
#include "EditorPassword.h"

#include <QLineEdit>

EditorPassword::EditorPassword(int maxLength, QWidget *parent)
    : EditorLine(parent)
    , m_maxLength(maxLength)
{
    line()->setEchoMode(QLineEdit::Password);
}

void EditorPassword::setValue(const QVariant &value)
{
    m_stored = value;
    line()->clear();
}

EditorWidget::Result EditorPassword::result() const
{
    if (line()->text().isEmpty())
        return {m_stored, {}};
    return textResult(line()->text(), m_maxLength);
}
