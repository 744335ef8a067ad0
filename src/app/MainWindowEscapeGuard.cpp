/*
 * Keeps Esc for the text entries of one window. It does this by answering Qt's shortcut-override
 * query through an application-wide event filter, which is installed on creation and removed on
 * destruction.
 */
#include "MainWindowEscapeGuard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool isTextEntry(const QObject *object)
{
    return qobject_cast<const QLineEdit *>(object) || qobject_cast<const QTextEdit *>(object)
        || qobject_cast<const QPlainTextEdit *>(object) || qobject_cast<const QAbstractSpinBox *>(object);
}

} // namespace

MainWindowEscapeGuard::MainWindowEscapeGuard(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    // The override is asked of the focused widget before any shortcut runs.
    qApp->installEventFilter(this);
}

MainWindowEscapeGuard::~MainWindowEscapeGuard()
{
    qApp->removeEventFilter(this);
}

bool MainWindowEscapeGuard::eventFilter(QObject *watched, QEvent *event)
{
    // The event type is tested first because the filter sees every event of the application;
    // m_window turns null once the window is gone.
    if (event->type() != QEvent::ShortcutOverride || !m_window || !isTextEntry(watched))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
        return false;
    if (!m_window->isAncestorOf(static_cast<QWidget *>(watched)))
        return false;
    // Accepting the override makes Qt deliver Esc to the entry as an ordinary key press instead of
    // firing the shortcut.
    key->accept();
    return true;
}
