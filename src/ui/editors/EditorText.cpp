/*
 * Shows the value selected so that typing replaces it, and hands the entry's text to textResult
 * with maxLength.
 */
#include "EditorText.h"

#include <QLineEdit>

EditorText::EditorText(int maxLength, QWidget *parent)
    : EditorLine(parent)
    , m_maxLength(maxLength)
{
}

void EditorText::setValue(const QVariant &value)
{
    line()->setText(value.toString());
    line()->selectAll();
}

EditorWidget::Result EditorText::result() const
{
    return textResult(line()->text(), m_maxLength);
}
