#include "TerminationRequest.h"

#include <QSocketNotifier>

#include <ibase.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int endingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Both ends of the pipe; -1 while no TerminationRequest lives.
std::atomic<int> writeEnd{-1};
int readEnd = -1;

void notify(int signalNumber)
{
    const int fd = writeEnd.load();
    if (fd < 0)
        return;
    const int savedErrno = errno;
    const char byte = static_cast<char>(signalNumber);
    // A full pipe already holds a request; nothing is lost by dropping this one.
    [[maybe_unused]] const auto written = ::write(fd, &byte, 1);
    errno = savedErrno;
}

extern "C" void onEndingSignal(int signalNumber)
{
    notify(signalNumber);
}

// Called by the client library before it shuts its engine down; a non-zero
// answer to the confirmation call cancels that shutdown.
int refuseSignalShutdown(const int reason, const int mask, void *)
{
    if (mask != fb_shut_confirmation || reason != fb_shutrsn_signal || writeEnd.load() < 0)
        return 0;
    notify(SIGTERM);
    return 1;
}

// The client library keeps its callbacks for the whole process.
void registerShutdownCallback()
{
    static std::once_flag once;
    std::call_once(once, [] {
        ISC_STATUS_ARRAY status{};
        if (fb_shutdown_callback(status, refuseSignalShutdown, fb_shut_confirmation, nullptr) != 0)
            qWarning("the Firebird client refused the shutdown callback; a signal may end the databases first");
    });
}

void setHandler(void (*handler)(int))
{
    struct sigaction action{};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : endingSignals)
        sigaction(signalNumber, &action, nullptr);
}

} // namespace

TerminationRequest::TerminationRequest(QObject *parent) : QObject(parent)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        qFatal("no pipe for the ending signals");
    readEnd = fds[0];
    writeEnd.store(fds[1]);
    m_notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationRequest::readPipe);
    registerShutdownCallback();
    setHandler(onEndingSignal);
}

TerminationRequest::~TerminationRequest()
{
    setHandler(SIG_DFL);
    const int fd = writeEnd.exchange(-1);
    delete m_notifier;
    ::close(fd);
    ::close(readEnd);
    readEnd = -1;
}

void TerminationRequest::readPipe()
{
    char bytes[16];
    while (::read(readEnd, bytes, sizeof bytes) > 0) {
    }
    if (m_requested)
        return;
    m_requested = true;
    emit requested();
}
