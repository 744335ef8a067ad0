#pragma once

#include "PrinterOffset.h"

#include <QString>

// The offsets of the printers, kept in "Ayarlar/Yazici_Ayar.ini" beside the
// program: one section per printer name with "X_Kaydirma" and "Y_Kaydirma"
// in millimetres, "." as the decimal point. Pre-printed note paper sits a
// little differently in every printer, so each one gets its own correction.
class PrinterCalibration
{
public:
    static constexpr double limitMillimetres = 50.0;

    static QString fileName();

    // A printer never calibrated, or a value that is no number, reads 0. A
    // value beyond the limit (a file edited by hand) is held at the limit.
    static PrinterOffset load(const QString &printerName);

    // Stores the offset to a tenth of a millimetre, creating the settings
    // folder when needed. Throws PrinterCalibrationError for a value beyond
    // the limit or a printer name the file cannot hold, IniWriteError when
    // the file cannot be written.
    static void save(const QString &printerName, const PrinterOffset &offset);
};
