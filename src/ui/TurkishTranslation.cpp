/*
 * Loads Qt's Turkish button texts into the application, leaving none behind on failure.
 */
#include "TurkishTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace TurkishTranslation {

bool install(QCoreApplication &app)
{
    // Parented to the application so that it lives as long as the application; it is deleted at
    // once when loading or installing fails.
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace TurkishTranslation
