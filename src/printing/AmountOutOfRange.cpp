/*
 * Builds the exception with a Turkish message for the user that names the rejected amount, and
 * keeps that message both as the std::invalid_argument text and as a QString.
 */
#include "printing/AmountOutOfRange.h"

#include <cmath>

namespace {

QString describe(double amount)
{
    // The amount is shown with up to 15 significant digits, the precision the amount text works
    // to.
    const QString shown = QString::number(amount, 'g', 15);
    if (!std::isfinite(amount))
        return QStringLiteral("Tutar yazıya çevrilemez: %1 geçerli bir sayı değil.").arg(shown);
    return QStringLiteral("Tutar yazıya çevrilemez: %1 desteklenen aralığın dışında "
                          "(tutar 0 ya da mutlak değeri 0,00001 ile 999999999999999 arasında olmalı).")
        .arg(shown);
}

} // namespace

AmountOutOfRange::AmountOutOfRange(double amount)
    : AmountOutOfRange(amount, describe(amount))
{
}

AmountOutOfRange::AmountOutOfRange(double amount, const QString &message)
    : std::invalid_argument(message.toStdString())
    , m_amount(amount)
    , m_message(message)
{
}
