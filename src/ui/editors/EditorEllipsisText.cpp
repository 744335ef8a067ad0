/*
 * Adds a "…" tool button after the inherited text entry and re-emits its clicks as
 * ellipsisClicked; setButtonEnabled lets the owner switch the button off.
 */
#include "EditorEllipsisText.h"

#include <QHBoxLayout>
#include <QToolButton>

using namespace Qt::StringLiterals;

EditorEllipsisText::EditorEllipsisText(int maxLength, QWidget *parent)
    : EditorText(maxLength, parent)
{
    m_button = new QToolButton(this);
    QToolButton *button = m_button;
    button->setText(u"…"_s);
    button->setToolTip(u"Listeden seçmek için tıklayınız"_s);
    button->setFocusPolicy(Qt::NoFocus); // the typed text keeps the focus
    button->setAutoRaise(true);
    button->setCursor(Qt::ArrowCursor);
    row()->addWidget(button);
    connect(button, &QToolButton::clicked, this, &EditorEllipsisText::ellipsisClicked);
}

void EditorEllipsisText::setButtonEnabled(bool enabled)
{
    m_button->setEnabled(enabled);
}
