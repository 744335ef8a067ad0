#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QStringList>

namespace Firebird { class IEvents; }

namespace fb {

class Database;

// Listens on a connection for events that the database's code posts
// (POST_EVENT), which the engine delivers once the posting transaction
// commits, from the embedded engine and from a server alike.
//
// The engine calls back on a thread of its own; the delivery is handed to
// the thread this object lives in and reported there by posted(), after
// which the listener asks for the next one. The engine's first answer after
// listen() only tells the counts as they stand: listen() waits for it, so
// what is committed after it returns is reported, and it is not reported.
//
// The listening stops when the connection closes (aboutToClose) and starts
// again with the same names when the connection comes back (reconnected);
// events posted while it was away are not reported.
class EventListener : public QObject
{
    Q_OBJECT
public:
    explicit EventListener(Database &database, QObject *parent = nullptr);
    ~EventListener() override; // stops

    // Starts listening for `names` on the open connection, in place of the
    // names listened for before. Throws Error with the client's text.
    void listen(const QStringList &names);
    void stop();
    bool isListening() const { return m_events != nullptr; }
    const QStringList &names() const { return m_names; }

signals:
    // How often each name was posted since the last report; only names that
    // were posted appear.
    void posted(const QMap<QString, quint32> &counts);
    // Asking for the next delivery failed, with the client's text: nothing
    // more is reported until listen() or the connection's return.
    void failed(const QString &message);

private:
    class Callback;

    void queue();
    void requestDelivery();
    void dropCallback() noexcept;
    void cancel() noexcept;
    void resume();
    void deliver(const QByteArray &buffer, quint64 generation);
    QMap<QString, quint32> takeCounts(const QByteArray &buffer);

    Database &m_database;
    QStringList m_names;
    QByteArray m_buffer; // the names with the counts last delivered
    Firebird::IEvents *m_events = nullptr;
    Callback *m_callback = nullptr;
    quint64 m_generation = 0; // tells the deliveries of an earlier listening apart
    bool m_baseline = false;  // the next delivery only tells the counts as they stand
};

} // namespace fb
