#include "Error.h"

#include <ibase.h>

namespace fb {

Error::Error(const QString &message, int sqlCode, qint64 gdsCode)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_sqlCode(sqlCode)
    , m_gdsCode(gdsCode)
{
}

bool Error::isLockConflict() const
{
    return m_gdsCode == isc_lock_conflict || m_gdsCode == isc_update_conflict
        || m_gdsCode == isc_deadlock;
}

bool Error::isExistingDatabase() const
{
    return m_gdsCode == isc_gbak_db_exists;
}

} // namespace fb
