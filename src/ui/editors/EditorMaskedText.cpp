/*
 * Edits text through an EditMask, showing the value as it is in the masked entry. When read, an
 * untouched mask gives an empty result, a partly filled one gives a refusal, and a complete one
 * gives the mask's stored text, handed to textResult with maxLength.
 */
#include "EditorMaskedText.h"

#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

EditorMaskedText::EditorMaskedText(const EditMask &mask, int maxLength, QWidget *parent)
    : EditorLine(parent)
    , m_mask(mask)
    , m_maxLength(maxLength)
{
    line()->setInputMask(m_mask.inputMask());
}

void EditorMaskedText::setValue(const QVariant &value)
{
    line()->setText(value.toString());
    line()->setCursorPosition(0);
}

EditorWidget::Result EditorMaskedText::result() const
{
    const QString shown = line()->displayText();
    if (m_mask.isBlank(shown))
        return {};
    if (!m_mask.isComplete(shown)) {
        return {{}, u"Girilen değer eksik: \"%1\". Eksik haneleri tamamlayınız ya da içeriği silmek için "
                    "DELETE tuşuna basınız."_s.arg(shown)};
    }
    return textResult(m_mask.storedText(shown), m_maxLength);
}

bool EditorMaskedText::keyPressed(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        // Clearing the masked line edit leaves only blanks in every position, which isBlank then
        // reads as empty.
        line()->clear();
        return true;
    }
    return EditorLine::keyPressed(event);
}
