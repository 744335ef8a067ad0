/*
 * Wraps one status object taken from the client's master interface and disposes of it on
 * destruction. The master is looked up once and shared. toError() turns a failed status into an
 * Error that carries the formatted text, the SQL code and every nonzero GDS code in the vector.
 */
#include "ClientStatus.h"

#include <ibase.h>

namespace fb {

ClientStatus::ClientStatus()
    : m_wrapper(master()->getStatus())
{
}

ClientStatus::~ClientStatus()
{
    m_wrapper.dispose();
}

Firebird::IMaster *ClientStatus::master()
{
    // A function-local static is initialised once, on first use, and the same pointer is returned
    // afterwards.
    static Firebird::IMaster *const instance = Firebird::fb_get_master_interface();
    return instance;
}

Firebird::IUtil *ClientStatus::util()
{
    return master()->getUtilInterface();
}

Error ClientStatus::toError(Firebird::IStatus *status)
{
    char text[4096];
    const unsigned length = util()->formatStatus(text, sizeof text, status);
    // Taking the smaller of the reported length and the terminated length keeps the copy within
    // the 4096-byte buffer.
    QString message = QString::fromUtf8(text, qMin<qsizetype>(length, qstrnlen(text, sizeof text)));
    // Trailing newlines from the formatter are removed, so the message ends with text.
    while (message.endsWith(QLatin1Char('\n')))
        message.chop(1);

    const ISC_STATUS *vector = status->getErrors();
    QList<qint64> gdsCodes;
    // Each argument takes two slots, a counted string three.
    for (const ISC_STATUS *item = vector; *item != isc_arg_end; item += *item == isc_arg_cstring ? 3 : 2) {
        // Zero codes are skipped, so gdsCodes holds only real error codes.
        if (item[0] == isc_arg_gds && item[1] != 0)
            gdsCodes << item[1];
    }
    return Error(message, int(isc_sqlcode(vector)), std::move(gdsCodes));
}

} // namespace fb
