/*
 * Edits remarks of several lines in a borderless QPlainTextEdit that fills the editor and takes
 * its focus. Its keys reach keyPressed() through watchKeys(), so Enter, Tab and Escape commit or
 * revert as in other editors, while Up and Down stay within the text.
 */
#include "MemoEntryEditor.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

MemoEntryEditor::MemoEntryEditor(QWidget *parent)
    : EditorWidget(parent)
    , m_text(new QPlainTextEdit(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setTabChangesFocus(true);
    layout->addWidget(m_text);
    setFocusProxy(m_text);
    watchKeys(m_text);
}

void MemoEntryEditor::setValue(const QVariant &value)
{
    m_text->setPlainText(value.toString());
}

EditorWidget::Result MemoEntryEditor::result() const
{
    // A limit of 0 means the text may have any length.
    return textResult(m_text->toPlainText(), 0);
}

bool MemoEntryEditor::keyPressed(QKeyEvent *event)
{
    // Up and Down move within the text, not to another field.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        return false;
    default:
        return EditorWidget::keyPressed(event);
    }
}
