#include "TFRMANAFORM.h"
#include "TFrm_Giris.h"
#include "TerminationRequest.h"

#include "data/TFrm_DataModule.h"
#include "data/TFrm_DataModule_Firma.h"
#include "printing/TFrm_DataModule_Rapor.h"
#include "settings/DatabaseSettings.h"
#include "settings/ProgramFolder.h"
#include "ui/TurkishTranslation.h"

#include <QApplication>

#include <memory>

// The program's entry: the data modules (company registry, company data,
// reports) live for the whole run; the login opens the main window, whose
// closing ends the program. Cancelling the login ends it at once.
//
// An ending requested from outside leaves every event loop, modal ones
// included; the register is ended here, once no window's code runs any more.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavus Senet 1.0.6"));
    TurkishTranslation::install(app);
    TerminationRequest termination;
    QObject::connect(&termination, &TerminationRequest::requested, &app, [] { QCoreApplication::exit(0); });

    const DatabaseSettings settings;
    TFrm_DataModule_Firma registry(settings.user(), settings.password());
    TFrm_DataModule companyData(settings.user(), settings.password());
    TFrm_DataModule_Rapor reports(companyData, registry, ProgramFolder::path());
    std::unique_ptr<TFRMANAFORM> mainWindow;
    const auto endRegister = [&] {
        if (mainWindow)
            mainWindow->endWithoutQuestions();
        return 0;
    };
    {
        TFrm_Giris login(registry, companyData, [&] {
            mainWindow = std::make_unique<TFRMANAFORM>(companyData);
            mainWindow->connectNotePrinting(reports);
            mainWindow->show();
        });
        const int result = login.exec();
        if (termination.isRequested())
            return endRegister();
        if (result != QDialog::Accepted)
            return 0;
    }
    const int exitCode = app.exec();
    if (termination.isRequested())
        return endRegister();
    return exitCode;
}
