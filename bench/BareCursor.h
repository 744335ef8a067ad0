#pragma once

#include <QByteArray>
#include <QString>

namespace Firebird { class IAttachment; class IMaster; class ITransaction; }

// The client library on its own: prepares a select, fetches every row into
// one reused message buffer and throws the rows away. The yardstick the
// datasets' opening time is compared against.
class BareCursor
{
public:
    BareCursor(const QString &path, const QString &user, const QString &password);
    ~BareCursor();

    // Returns the number of rows fetched.
    qint64 fetchAll(const QString &sql);

private:
    Firebird::IMaster *m_master;
    Firebird::IAttachment *m_attachment = nullptr;
    Firebird::ITransaction *m_transaction = nullptr;
};
