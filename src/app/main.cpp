/*
 * Creates the application, names it, installs the Turkish translation, then returns what the
 * program's run returns.
 */
#include "SenetProgram.h"

#include "ui/SenetApplication.h"
#include "ui/TurkishTranslation.h"

int main(int argc, char **argv)
{
    SenetApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavus Senet 1.0.6"));
    TurkishTranslation::install(app);
    return SenetProgram().run();
}
