#pragma once

#include "register/BoundEntryWindow.h"
#include "ui/editors/EditorWidget.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <functional>

// Works an entry window that a command opens modally: `work` runs on the
// window as soon as it is shown. A window that `work` left open (a refused
// value, say) is noted and then closed with Kapat, so no test hangs on it.
template<typename Window>
class EntryWindowDriver
{
public:
    explicit EntryWindowDriver(std::function<void(Window &)> work)
        : m_work(std::move(work))
    {
        // Bound to the driver's life: a window that never opened leaves no
        // timer behind to fire into a later test.
        QTimer::singleShot(0, &m_lifetime, [this] { visit(); });
    }

    bool opened = false;
    bool stayedOpen = false;

private:
    void visit()
    {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        if (!window)
            return;
        opened = true;
        m_work(*window);
        if (window->isVisible()) {
            stayedOpen = true;
            window->kapat();
        }
    }

    std::function<void(Window &)> m_work;
    QObject m_lifetime;
};

namespace EntryTyping {

inline QLineEdit *lineOf(const BoundEntryWindow &window, const QString &field)
{
    EditorWidget *editor = window.editor(field);
    return editor ? editor->findChild<QLineEdit *>() : nullptr;
}

// Replaces what the field shows by `text`, typed key by key.
inline void type(const BoundEntryWindow &window, const QString &field, const QString &text)
{
    QLineEdit *line = lineOf(window, field);
    QVERIFY2(line, qPrintable(field));
    line->selectAll();
    line->del();
    line->setCursorPosition(0);
    QTest::keyClicks(line, text);
}

inline void pressEnter(const BoundEntryWindow &window, const QString &field)
{
    QWidget *input = window.editor(field)->focusProxy();
    QTest::keyClick(input, Qt::Key_Return);
}

} // namespace EntryTyping
