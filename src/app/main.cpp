#include "TFRMANAFORM.h"
#include "TFrm_Giris.h"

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
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavus Senet 1.0.6"));
    TurkishTranslation::install(app);

    const DatabaseSettings settings;
    TFrm_DataModule_Firma registry(settings.user(), settings.password());
    TFrm_DataModule companyData(settings.user(), settings.password());
    TFrm_DataModule_Rapor reports(companyData, registry, ProgramFolder::path());
    std::unique_ptr<TFRMANAFORM> mainWindow;
    {
        TFrm_Giris login(registry, companyData, [&] {
            mainWindow = std::make_unique<TFRMANAFORM>(companyData);
            mainWindow->connectNotePrinting(reports);
            mainWindow->show();
        });
        if (login.exec() != QDialog::Accepted)
            return 0;
    }
    return app.exec();
}
