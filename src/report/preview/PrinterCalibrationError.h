#pragma once

#include <QString>

#include <stdexcept>

// A printer calibration that cannot be stored as given; message() is a
// Turkish sentence to show as it is.
class PrinterCalibrationError : public std::runtime_error
{
public:
    explicit PrinterCalibrationError(const QString &message);

    QString message() const { return m_message; }

private:
    QString m_message;
};
