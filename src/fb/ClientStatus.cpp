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
    QString message = QString::fromUtf8(text, qMin<qsizetype>(length, qstrnlen(text, sizeof text)));
    while (message.endsWith(QLatin1Char('\n')))
        message.chop(1);

    const ISC_STATUS *vector = status->getErrors();
    const qint64 gds = (vector[0] == isc_arg_gds && vector[1] != 0) ? vector[1] : 0;
    return Error(message, int(isc_sqlcode(vector)), gds);
}

} // namespace fb
