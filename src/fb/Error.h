#pragma once

#include <QString>
#include <stdexcept>

namespace fb {

// A failure reported by the Firebird client (or by this layer while talking
// to it). `message()` is the client's own text, ready to be shown to the user.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message, int sqlCode = 0, qint64 gdsCode = 0);

    QString message() const { return m_message; }
    int sqlCode() const { return m_sqlCode; }
    qint64 gdsCode() const { return m_gdsCode; }

    // Lock conflict / update conflict under "nowait".
    bool isLockConflict() const;
    // A restore refused to create a database file that is already there.
    bool isExistingDatabase() const;

private:
    QString m_message;
    int m_sqlCode;
    qint64 m_gdsCode;
};

} // namespace fb
