#include "settings/RegionalFormat.h"

#include "settings/DateTimeEditFormats.h"

#include <QLocale>

void RegionalFormat::applyToProgram()
{
    // Turkish conventions are exactly the program's: "." between thousands,
    // "," before decimals, days first with dots between.
    // Its short date has no leading zero, though, and its long time a zone:
    // the toolkit's own date and time editors are given the program's forms.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    DateTimeEditFormats::installOnApplication();
}
