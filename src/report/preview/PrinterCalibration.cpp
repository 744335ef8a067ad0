/*
 * Loads and saves each printer's X and Y correction in millimetres in a settings file, one section
 * per printer name. Reading is forgiving: bad or oversized values become 0 or the limit. Saving is
 * strict: it refuses a value out of range or an unusable name with a PrinterCalibrationError.
 */
#include "PrinterCalibration.h"

#include "PrinterCalibrationError.h"
#include "settings/IniFile.h"
#include "settings/ProgramFolder.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QString xKey = u"X_Kaydirma"_s;
const QString yKey = u"Y_Kaydirma"_s;

double readMillimetres(const IniFile &file, const QString &section, const QString &key)
{
    QString text = file.readString(section, key);
    // Hand-edited files may carry the Turkish decimal comma.
    text.replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Text that does not parse, as well as infinity or NaN, reads as no offset. A hand-written
    // 72.5 is clamped to 50.
    if (!ok || !std::isfinite(value))
        return 0.0;
    return std::clamp(value, -PrinterCalibration::limitMillimetres, PrinterCalibration::limitMillimetres);
}

void checkRange(double value, const QString &axis)
{
    // The test is negated so that NaN, which fails every comparison, is rejected as well.
    if (!(std::abs(value) <= PrinterCalibration::limitMillimetres))
        throw PrinterCalibrationError(u"%1 kaydırması -%2 ile %2 mm arasında olmalıdır."_s.arg(axis).arg(
            PrinterCalibration::limitMillimetres));
}

QString millimetreText(double value)
{
    // Rounds to one decimal: 1.26 gives "1.3", and -0.04 gives "-0.0", which becomes "0.0" below.
    const QString text = QString::number(value, 'f', 1);
    // "-0.0" would read back right but looks like a fault in the file.
    return text == u"-0.0" ? u"0.0"_s : text;
}

} // namespace

QString PrinterCalibration::fileName()
{
    return ProgramFolder::settingsFile(u"Yazici_Ayar.ini"_s);
}

PrinterOffset PrinterCalibration::load(const QString &printerName)
{
    // With no printer named the offset is zero, and the file is not opened.
    if (printerName.isEmpty())
        return {};
    const IniFile file(fileName());
    return {readMillimetres(file, printerName, xKey), readMillimetres(file, printerName, yKey)};
}

void PrinterCalibration::save(const QString &printerName, const PrinterOffset &offset)
{
    if (printerName.isEmpty())
        throw PrinterCalibrationError(u"Ayarın kaydedileceği yazıcı seçilmedi."_s);
    checkRange(offset.xMillimetres, u"X"_s);
    checkRange(offset.yMillimetres, u"Y"_s);
    // The folder is created first so that writing to the file can succeed on a first save.
    QDir().mkpath(ProgramFolder::settingsFolder());
    const IniFile file(fileName());
    try {
        file.writeString(printerName, xKey, millimetreText(offset.xMillimetres));
        file.writeString(printerName, yKey, millimetreText(offset.yMillimetres));
    } catch (const std::invalid_argument &) {
        throw PrinterCalibrationError(
            u"\"%1\" yazıcısının ayarı kaydedilemiyor: yazıcı adı köşeli parantez, \"=\" ya da satır sonu içeriyor."_s
                .arg(printerName));
    }
}
