#include "MainWindowHelpCommands.h"

#include "MakerContact.h"
#include "settings/ProgramFolder.h"
#include "ui/MessageService.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

void MainWindowHelpCommands::openWebSite()
{
    MakerContact::openWebSite();
}

void MainWindowHelpCommands::writeMail()
{
    QDesktopServices::openUrl(mailMessage());
}

QUrl MainWindowHelpCommands::mailMessage()
{
    QUrl url(u"mailto:"_s + MakerContact::mailAddress());
    QUrlQuery query;
    query.addQueryItem(u"subject"_s, u"Tavus Zorazad Senet Programi Hakkinda..."_s);
    url.setQuery(query);
    return url;
}

void MainWindowHelpCommands::showProgramFolder(QWidget *parent)
{
    const QString folder = QDir::toNativeSeparators(ProgramFolder::path());
    // A line break of this platform's kind, so the folder shows on a line of its own.
    MessageService::show(parent, u"Programın Çalıştığı Klasör :\n"_s + folder, u"Bilgi"_s,
                         QMessageBox::Information);
    QDesktopServices::openUrl(QUrl::fromLocalFile(ProgramFolder::path()));
}

QUrl MainWindowHelpCommands::identityQueryPage()
{
    return QUrl(u"https://tckimlik.nvi.gov.tr/Modul/TcKimlikNoDogrula"_s);
}

void MainWindowHelpCommands::openIdentityQuery()
{
    QDesktopServices::openUrl(identityQueryPage());
}

QString MainWindowHelpCommands::trainingVideoProgram()
{
    return QDir(ProgramFolder::path()).filePath(u"Tanitim.EXE"_s);
}

void MainWindowHelpCommands::runTrainingVideo(QWidget *parent)
{
    // The program is started directly, never through a shell, so nothing in
    // the folder's name can change what runs.
    const QString program = trainingVideoProgram();
    if (!QProcess::startDetached(program, {}, ProgramFolder::path()))
        MessageService::show(parent, u"Eğitim videosu başlatılamadı:\n"_s + QDir::toNativeSeparators(program),
                             u"Uyarı"_s, QMessageBox::Warning);
}
