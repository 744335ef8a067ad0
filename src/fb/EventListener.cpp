#include "EventListener.h"

#include "ClientStatus.h"
#include "Database.h"

#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>
#include <QtEndian>

#include <atomic>

namespace fb {

namespace {

constexpr char EventBlockVersion = 1; // EPB_version1
constexpr int MaxNameLength = 255;    // one length byte per name
// How long listen() waits for the engine's first answer; a slower one is
// taken in when it arrives.
constexpr int FirstAnswerWaitMs = 5000;

// The event parameter block: the version, then per name its length, its
// bytes and the count it was last seen at, little-endian.
QByteArray eventBlock(const QStringList &names)
{
    QByteArray block(1, EventBlockVersion);
    for (const QString &name : names) {
        const QByteArray bytes = name.toUtf8();
        if (bytes.isEmpty() || bytes.size() > MaxNameLength)
            throw Error(QStringLiteral("Geçersiz olay adı: %1").arg(name));
        block += char(bytes.size());
        block += bytes;
        block += QByteArray(4, '\0');
    }
    return block;
}

// Walks the names of a block with the offsets of their counts.
template<typename F>
void forEachCount(const QByteArray &block, F &&f)
{
    qsizetype at = 1;
    while (at < block.size()) {
        const auto length = quint8(block.at(at));
        const QByteArray name = block.mid(at + 1, length);
        at += 1 + length;
        if (at + 4 > block.size())
            return;
        f(QString::fromUtf8(name), at);
        at += 4;
    }
}

quint32 countAt(const QByteArray &block, qsizetype at)
{
    return qFromLittleEndian<quint32>(block.constData() + at);
}

} // namespace

// The engine's side of a listening: it may outlive the listener (the engine
// holds a reference while a delivery is under way), so it reaches the
// listener only under its lock, and not at all once detached.
class EventListener::Callback final : public Firebird::IEventCallbackImpl<Callback, Firebird::ThrowStatusWrapper>
{
public:
    Callback(EventListener *listener, quint64 generation)
        : m_listener(listener)
        , m_generation(generation)
    {
    }

    void detach()
    {
        const QMutexLocker lock(&m_mutex);
        m_listener = nullptr;
    }

    // The engine's first answer, taken in on the listener's thread. False
    // when it did not come in time: it then arrives as a delivery.
    bool waitForFirstAnswer(QByteArray *buffer)
    {
        QMutexLocker lock(&m_mutex);
        if (m_firstAnswer.isNull())
            m_arrived.wait(&m_mutex, QDeadlineTimer(FirstAnswerWaitMs));
        m_awaitingFirst = false;
        *buffer = m_firstAnswer;
        return !buffer->isNull();
    }

    void eventCallbackFunction(unsigned length, const ISC_UCHAR *events) override
    {
        // A cancelled listening or a lost connection calls back with nothing.
        if (length == 0 || !events)
            return;
        const QByteArray buffer(reinterpret_cast<const char *>(events), qsizetype(length));
        const QMutexLocker lock(&m_mutex);
        if (m_awaitingFirst) {
            m_firstAnswer = buffer;
            m_awaitingFirst = false;
            m_arrived.wakeAll();
            return;
        }
        if (!m_listener)
            return;
        EventListener *listener = m_listener;
        const quint64 generation = m_generation;
        QMetaObject::invokeMethod(
            listener, [listener, buffer, generation] { listener->deliver(buffer, generation); },
            Qt::QueuedConnection);
    }

    void addRef() override { ++m_references; }

    int release() override
    {
        if (--m_references == 0) {
            delete this;
            return 0;
        }
        return 1;
    }

private:
    QMutex m_mutex;
    QWaitCondition m_arrived;
    bool m_awaitingFirst = true;
    QByteArray m_firstAnswer;
    EventListener *m_listener;
    const quint64 m_generation;
    std::atomic<int> m_references{1};
};

EventListener::EventListener(Database &database, QObject *parent)
    : QObject(parent)
    , m_database(database)
{
    connect(&database, &Database::aboutToClose, this, &EventListener::cancel);
    connect(&database, &Database::reconnected, this, &EventListener::resume);
}

EventListener::~EventListener()
{
    stop();
}

void EventListener::listen(const QStringList &names)
{
    eventBlock(names); // refuses a name the block cannot carry before anything stops
    stop();
    m_names = names;
    queue();
}

void EventListener::stop()
{
    cancel();
    m_names.clear();
    m_buffer.clear();
}

void EventListener::queue()
{
    if (!m_database.isOpen())
        throw Error(QStringLiteral("Veri tabanı bağlantısı açık değil."));
    dropCallback();
    m_callback = new Callback(this, ++m_generation);
    m_baseline = true;
    // The counts start from nothing: the engine answers at once with the
    // counts as they stand. Waiting for that answer here means that every
    // post committed after listen() returns is reported.
    m_buffer = eventBlock(m_names);
    requestDelivery();
    QByteArray firstAnswer;
    if (!m_callback->waitForFirstAnswer(&firstAnswer))
        return;
    m_events->release();
    m_events = nullptr;
    takeCounts(firstAnswer);
    m_baseline = false;
    requestDelivery();
}

void EventListener::requestDelivery()
{
    ClientStatus status;
    m_events = status.call([&](auto *s) {
        return m_database.attachment()->queEvents(s, m_callback, unsigned(m_buffer.size()),
                                                  reinterpret_cast<const unsigned char *>(m_buffer.constData()));
    });
}

void EventListener::dropCallback() noexcept
{
    if (!m_callback)
        return;
    m_callback->detach();
    m_callback->release();
    m_callback = nullptr;
}

void EventListener::cancel() noexcept
{
    dropCallback();
    if (!m_events)
        return;
    ClientStatus status;
    try {
        // A successful cancel releases the engine's object itself.
        status.call([&](auto *s) { m_events->cancel(s); });
    } catch (const Error &) {
        // The connection is gone and the listening with it.
        m_events->release();
    }
    m_events = nullptr;
}

void EventListener::resume()
{
    if (m_names.isEmpty() || isListening())
        return;
    try {
        queue();
    } catch (const Error &error) {
        emit failed(error.message());
    }
}

void EventListener::deliver(const QByteArray &buffer, quint64 generation)
{
    if (generation != m_generation || !m_events)
        return;
    // This listening is spent; the next one asks from the delivered counts on.
    m_events->release();
    m_events = nullptr;
    const QMap<QString, quint32> counts = takeCounts(buffer);
    const bool baseline = std::exchange(m_baseline, false);
    if (!baseline && !counts.isEmpty())
        emit posted(counts);
    // A slot of posted() may have stopped or replaced the listening.
    if (generation != m_generation || !m_callback)
        return;
    try {
        requestDelivery();
    } catch (const Error &error) {
        emit failed(error.message());
    }
}

QMap<QString, quint32> EventListener::takeCounts(const QByteArray &buffer)
{
    QMap<QString, quint32> counts;
    if (buffer.size() != m_buffer.size())
        return counts;
    forEachCount(m_buffer, [&](const QString &name, qsizetype at) {
        const quint32 before = countAt(m_buffer, at);
        const quint32 now = countAt(buffer, at);
        if (now > before)
            counts.insert(name, now - before);
    });
    m_buffer = buffer;
    return counts;
}

} // namespace fb
