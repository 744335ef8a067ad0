/*
 * Tells kinds of Firebird failure apart by the status vector's codes kept in each Error: some
 * tests look only at the leading code, others at any code in the list, so a condition reported
 * further down the vector is still recognised.
 */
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
    // gdsCode() is the first code, or 0 for an empty list, so an Error built without codes matches
    // none of these.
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

bool Error::isMissingReference() const
{
    return m_gdsCodes.contains(isc_foreign_key_target_doesnt_exist);
}

bool Error::isStillReferenced() const
{
    return m_gdsCodes.contains(isc_foreign_key_references_present);
}

bool Error::isDuplicateKey() const
{
    return m_gdsCodes.contains(isc_no_dup) || m_gdsCodes.contains(isc_unique_key_violation);
}

bool Error::isConnectionLost() const
{
    static const QList<qint64> lostConnectionCodes = {
        isc_network_error, isc_net_read_err, isc_net_write_err, isc_conn_lost, isc_lost_db_connection,
        isc_shutdown, isc_att_shutdown, isc_net_server_shutdown};
    for (const qint64 code : m_gdsCodes) {
        if (lostConnectionCodes.contains(code))
            return true;
    }
    return false;
}

Error Error::connectionLost()
{
    // It carries isc_network_error, so both isConnectionLost() and isUnreachableServer() are true
    // for it.
    return Error(QStringLiteral("Sunucu bağlantısı yok."), 0, {isc_network_error});
}

bool Error::isUnreachableServer() const
{
    return m_gdsCodes.contains(isc_network_error);
}

} // namespace fb
