#include "SenetProgram.h"

#include "AbruptExitGuard.h"
#include "TFRMANAFORM.h"
#include "TFrm_Giris.h"
#include "TerminationRequest.h"

#include "data/AuditSession.h"
#include "data/TFrm_DataModule.h"
#include "data/TFrm_DataModule_Firma.h"
#include "data/UserRights.h"
#include "printing/TFrm_DataModule_Rapor.h"
#include "settings/DatabaseSettings.h"
#include "settings/ProgramFolder.h"

#include <QCoreApplication>

#include <memory>

int SenetProgram::run()
{
    TerminationRequest termination;
    QObject::connect(&termination, &TerminationRequest::requested, &termination,
                     [] { QCoreApplication::exit(0); });

    // Other desks see this computer's name on every connection, the
    // registry's before the login too.
    AuditSession::identifyProcess();
    const DatabaseSettings settings;
    TFrm_DataModule_Firma registry(settings.user(), settings.password());
    TFrm_DataModule companyData(settings.user(), settings.password());
    TFrm_DataModule_Rapor reports(companyData, registry, ProgramFolder::path());
    std::unique_ptr<TFRMANAFORM> mainWindow;
    const auto endFromOutside = [&] {
        if (mainWindow)
            mainWindow->endWithoutQuestions();
        return 0;
    };
    {
        TFrm_Giris login(registry, companyData,
                         [&](const UserRights &rights) {
                             mainWindow = TFRMANAFORM::showAfterLogin(companyData, reports, registry, rights);
                         });
        const int result = login.exec();
        if (termination.isRequested())
            return endFromOutside();
        if (result != QDialog::Accepted)
            return 0;
    }
    // The login window had the keyboard. Where no window manager hands it on,
    // the main window would show without it and its command keys would not work.
    if (mainWindow)
        mainWindow->activateWindow();
    // A lost display ends the process from inside Qt, bypassing all of this.
    const AbruptExitGuard lostDisplay(endFromOutside);
    const int exitCode = QCoreApplication::exec();
    if (termination.isRequested())
        return endFromOutside();
    return exitCode;
}
