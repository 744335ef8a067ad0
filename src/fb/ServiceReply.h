#pragma once

#include <QByteArray>
#include <QString>

namespace fb {

// What one query of a running backup or restore brought back, and the items
// such a query sends: a wait limit, so that a query never blocks for long,
// and the bytes of the backup a restore asked for.
struct ServiceReply
{
    QByteArray data;         // bytes of a backup sent to "stdout"
    QString line;            // one line of verbose output
    quint32 stdinWanted = 0; // bytes a restore from "stdin" asks for
    bool waiting = false;    // nothing ready within the wait limit, or more to come

    // Throws Error on an item it does not know.
    static ServiceReply parse(const QByteArray &reply);
    // The send items of a query; `stdinBytes` answers a request for bytes
    // (empty at the end of the file).
    static QByteArray sendItems(const QByteArray *stdinBytes = nullptr);

    // A finished request replies with nothing at all.
    bool finished() const { return data.isEmpty() && line.isEmpty() && stdinWanted == 0 && !waiting; }
};

} // namespace fb
