#include "Error.h"

#include <ibase.h>

namespace fb {

Error::Error(const QString &message, int sqlCode, QList<qint64> gdsCodes)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_sqlCode(sqlCode)
    , m_gdsCodes(std::move(gdsCodes))
{
}

bool Error::isLockConflict() const
{
    return gdsCode() == isc_lock_conflict || gdsCode() == isc_update_conflict
        || gdsCode() == isc_deadlock;
}

bool Error::isExistingDatabase() const
{
    return gdsCode() == isc_gbak_db_exists;
}

bool Error::isUnopenedFile() const
{
    return gdsCode() == isc_io_error && m_gdsCodes.contains(isc_io_open_err);
}

bool Error::isHeldByAnotherEngine() const
{
    return m_gdsCodes.contains(isc_already_opened);
}

bool Error::isUnreachableServer() const
{
    return m_gdsCodes.contains(isc_network_error);
}

} // namespace fb
