/*
 * Keeps a multi-line text in m_text while the read-only entry shows only its summary; all editing
 * happens in an EditorMemoPopupWindow. Opening the pop-up hands it m_text, plus the first typed
 * character if there is one. When the pop-up keeps its text, the value is reset from it and a
 * commit is requested at once; when it drops the text, focus simply returns to the entry.
 */
#include "EditorMemoPopup.h"

#include "ui/editors/EditorMemoPopupWindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

EditorMemoPopup::EditorMemoPopup(int maxLength, QWidget *parent)
    : EditorLine(parent)
    , m_popup(new EditorMemoPopupWindow(this))
    , m_maxLength(maxLength)
{
    line()->setReadOnly(true);
    auto *button = new QToolButton(this);
    button->setArrowType(Qt::DownArrow);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(u"Metni düzenlemek için tıklayınız (F4)"_s);
    row()->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this] { openPopup(); });
    connect(m_popup, &EditorMemoPopupWindow::kept, this, &EditorMemoPopup::keep);
    connect(m_popup, &EditorMemoPopupWindow::dropped, this, [this] { line()->setFocus(); });
}

QString EditorMemoPopup::summary(const QString &text)
{
    const QString trimmed = text.trimmed();
    const qsizetype lineEnd = trimmed.indexOf(u'\n');
    if (lineEnd < 0)
        return trimmed;
    // For example, "  Ali\n Veli " gives "Ali …"; a single line is returned trimmed.
    return trimmed.left(lineEnd).trimmed() + u" …"_s;
}

void EditorMemoPopup::setValue(const QVariant &value)
{
    m_text = value.toString();
    line()->setText(summary(m_text));
    line()->setCursorPosition(0);
}

EditorWidget::Result EditorMemoPopup::result() const
{
    // The full text, not the summary shown in the entry, is what gets stored.
    return textResult(m_text, m_maxLength);
}

void EditorMemoPopup::openPopup(const QString &typed)
{
    // The typed character is appended because the pop-up places the cursor at the end.
    m_popup->open(m_text + typed);
}

bool EditorMemoPopup::isPopupOpen() const
{
    return m_popup->isVisible();
}

void EditorMemoPopup::keep(const QString &text)
{
    setValue(text);
    line()->setFocus();
    emit commitRequested(Move::Stay);
}

bool EditorMemoPopup::keyPressed(QKeyEvent *event)
{
    const bool opens = event->key() == Qt::Key_F4
                       || (event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier));
    if (opens) {
        openPopup();
        return true;
    }
    const QString typed = event->text();
    // Keys pressed with Ctrl or Alt are not treated as typing and go on to the base class.
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint()
                           && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (printable) {
        openPopup(typed);
        return true;
    }
    return EditorLine::keyPressed(event);
}
