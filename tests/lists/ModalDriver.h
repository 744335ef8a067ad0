#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <functional>

// Works a window that something opens modally: `work` runs on it once it is
// the active modal window. A window `work` leaves open is noted, so the
// test can fail instead of hanging on it.
template<typename Window>
class ModalDriver
{
public:
    explicit ModalDriver(std::function<void(Window &)> work)
        : m_work(std::move(work))
    {
        m_waiting.start();
        m_poll.setInterval(20);
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] { visit(); });
        m_poll.start();
    }

    bool opened = false;
    bool stayedOpen = false;

private:
    void visit()
    {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        if (!window) {
            if (m_waiting.elapsed() > 10000)
                m_poll.stop();
            return;
        }
        m_poll.stop();
        opened = true;
        // Keys go where the focus is, and only an active window has it.
        window->activateWindow();
        QTest::qWaitForWindowActive(window);
        m_work(*window);
        stayedOpen = window->isVisible();
        if (stayedOpen)
            window->done(0);
    }

    std::function<void(Window &)> m_work;
    QTimer m_poll;
    QElapsedTimer m_waiting;
};
