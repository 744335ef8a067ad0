#include "settings/RegionalFormat.h"

#include <QLocale>

void RegionalFormat::applyToProgram()
{
    // Turkish conventions are exactly the program's: "." between thousands,
    // "," before decimals, days first with dots between.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
}
