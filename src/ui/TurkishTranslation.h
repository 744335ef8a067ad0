#pragma once

class QCoreApplication;

// Qt's own Turkish texts ("Evet", "Hayır", "Tamam", ...) for the buttons of
// message boxes and standard dialogs.
namespace TurkishTranslation {

// Loads "qtbase_tr" from Qt's translations folder into `app`; false when the
// file is not there (the program then shows Qt's English button texts).
bool install(QCoreApplication &app);

} // namespace TurkishTranslation
