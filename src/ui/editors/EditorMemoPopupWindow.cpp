/*
 * A Qt::Popup frame with a plain-text editor and accept/reject buttons, placed under its owner
 * widget. Every way out goes through finish, which hides the frame and emits kept with the text or
 * emits dropped. m_open guards finish so that the hide that finish itself causes, or a later
 * button press, emits nothing more.
 */
#include "EditorMemoPopupWindow.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMinimumWidth = 300;
constexpr int kHeight = 180;

} // namespace

EditorMemoPopupWindow::EditorMemoPopupWindow(QWidget *owner)
    : QFrame(owner, Qt::Popup)
    , m_owner(owner)
    , m_text(new QPlainTextEdit(this))
{
    setFrameShape(QFrame::StyledPanel);
    // Tab moves focus instead of inserting a tab character.
    m_text->setTabChangesFocus(true);
    // The filter sees Escape and Ctrl+Enter before the text edit can handle them.
    m_text->installEventFilter(this);

    auto *hint = new QLabel(u"Ctrl+Enter: kaydet, Esc: vazgeç"_s, this);
    hint->setForegroundRole(QPalette::PlaceholderText);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(u"Tamam"_s, QDialogButtonBox::AcceptRole);
    buttons->addButton(u"Vazgeç"_s, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { finish(true); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { finish(false); });

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(hint, 1);
    bottom->addWidget(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_text, 1);
    layout->addLayout(bottom);
}

void EditorMemoPopupWindow::open(const QString &text)
{
    m_text->setPlainText(text);
    m_text->moveCursor(QTextCursor::End);
    place();
    m_open = true;
    show();
    m_text->setFocus();
}

void EditorMemoPopupWindow::place()
{
    // The frame is as wide as the owner but at least 300 pixels wide, and 180 pixels high.
    const QSize size(qMax(kMinimumWidth, m_owner->width()), kHeight);
    QPoint at = m_owner->mapToGlobal(QPoint(0, m_owner->height()));
    if (const QScreen *screen = m_owner->screen()) {
        const QRect room = screen->availableGeometry();
        // When the frame would reach past the bottom of the screen's usable area, it is put above
        // the owner instead.
        if (at.y() + size.height() > room.bottom())
            at.setY(m_owner->mapToGlobal(QPoint(0, 0)).y() - size.height());
        // qMax keeps the upper bound from falling below the lower one when the frame is wider than
        // the screen. For example, with a screen spanning 0..1919, a width of 300 and the owner at
        // x 1800, the frame lands at x 1619.
        at.setX(qBound(room.left(), at.x(), qMax(room.left(), room.right() - size.width())));
    }
    setGeometry(QRect(at, size));
}

bool EditorMemoPopupWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            finish(false);
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && key->modifiers().testFlag(Qt::ControlModifier)) {
            finish(true);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void EditorMemoPopupWindow::hideEvent(QHideEvent *event)
{
    // A pop-up closes by itself when the user clicks elsewhere: that keeps the text.
    finish(true);
    QFrame::hideEvent(event);
}

void EditorMemoPopupWindow::finish(bool keepText)
{
    if (!m_open)
        return;
    // m_open is cleared before hide() because hide() runs hideEvent, which calls finish again and
    // must find the frame already closed.
    m_open = false;
    hide();
    if (keepText)
        emit kept(m_text->toPlainText());
    else
        emit dropped();
}
