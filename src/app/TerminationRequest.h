#pragma once

#include <QObject>

class QSocketNotifier;

// A request from outside to end the program: SIGTERM (a desktop logout or
// `kill`), SIGINT (Ctrl+C in the starting terminal) or SIGHUP (the terminal
// went away). The signal only writes a byte to a pipe; `requested` is emitted
// on the GUI thread from whatever event loop runs there, once.
//
// The Firebird client catches SIGTERM and SIGINT itself and shuts its engine
// down from a thread of its own, leaving a program without databases running.
// Its shutdown callback is asked first: while this object lives, a signal
// shutdown is refused there and handed to the program instead, so the
// databases stay usable until the program has closed them itself.
class TerminationRequest : public QObject
{
    Q_OBJECT
public:
    explicit TerminationRequest(QObject *parent = nullptr);
    ~TerminationRequest() override;

    bool isRequested() const { return m_requested; }

signals:
    void requested();

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
    bool m_requested = false;
};
