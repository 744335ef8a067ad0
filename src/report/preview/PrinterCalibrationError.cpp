/*
 * Keeps the message for display and its UTF-8 copy as what().
 */
#include "PrinterCalibrationError.h"

PrinterCalibrationError::PrinterCalibrationError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}
