#include "SenetProgram.h"

#include "ui/TurkishTranslation.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavus Senet 1.0.6"));
    TurkishTranslation::install(app);
    return SenetProgram().run();
}
