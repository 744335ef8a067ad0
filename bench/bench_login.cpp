// The login as a person meets it on a large company: the login window shows,
// the company code, user name and password are typed with the keyboard, and
// the time runs from the Enter in the password field until the main window
// is shown and its event loop answers (the first turn of the loop with the
// window up), with the debtor list still filling in. Each round also gives:
//   - the part of it spent by the password check itself (argon2id with the
//     stored hash's own parameters), timed alone on the same stored hash;
//   - the time from the Enter to the debtor list holding every debtor.
//
// usage: bench_login DATA_FOLDER --firma KOD --kullanici AD [--tekrar N]
// The password is read from the first line of stdin. DATA_FOLDER holds
// FIRMA.FDB and the company databases it names; the settings files, the
// remember-me record among them, go to a folder of the run's own. Run
// with QT_QPA_PLATFORM=offscreen where no display is at hand. The database
// connection's login comes from SENET_DB_USER and SENET_DB_PASSWORD when set.

#include "BenchFigures.h"
#include "BenchProgramFolder.h"
#include "app/TFRMANAFORM.h"
#include "app/TFrm_Giris.h"
#include "data/PasswordHash.h"
#include "data/TFrm_DataModule.h"
#include "data/TFrm_DataModule_Firma.h"
#include "data/UserRights.h"
#include "printing/TFrm_DataModule_Rapor.h"
#include "settings/DatabaseSettings.h"
#include "settings/IniFile.h"
#include "settings/ProgramFolder.h"
#include "ui/ScopedMessageResponder.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

using namespace BenchFigures;

namespace {

QTextStream out(stdout);

struct Options
{
    QString folder;
    QString company;
    QString user;
    QString password;
    int rounds = 5;
};

std::optional<Options> parseOptions(const QStringList &args)
{
    const auto valueOf = [&args](const QString &option) {
        const qsizetype at = args.indexOf(option);
        return at > 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
    };
    Options options;
    options.folder = args.size() > 1 ? args.at(1) : QString();
    options.company = valueOf(QStringLiteral("--firma"));
    options.user = valueOf(QStringLiteral("--kullanici"));
    const QString rounds = valueOf(QStringLiteral("--tekrar"));
    if (!rounds.isEmpty())
        options.rounds = rounds.toInt();
    options.password = QTextStream(stdin).readLine();
    if (options.folder.startsWith(u'-') || options.folder.isEmpty() || options.company.isEmpty()
        || options.user.isEmpty() || options.password.isEmpty() || options.rounds < 1) {
        QTextStream(stderr) << "usage: bench_login DATA_FOLDER --firma KOD --kullanici AD [--tekrar N]"
                               " (password on stdin)\n";
        return std::nullopt;
    }
    return options;
}

// "Db_Ayar.ini" of the benchmark's program folder names the data folder.
void writeDatabaseSettings(const QString &folder)
{
    const DatabaseSettings settings;
    settings.setDatabaseFolder(folder);
    const IniFile file(DatabaseSettings::defaultFileName());
    file.writeString(QStringLiteral("DB_YOL"), QStringLiteral("Kullanici"),
                     qEnvironmentVariable("SENET_DB_USER", QStringLiteral("SYSDBA")));
    file.writeString(QStringLiteral("DB_YOL"), QStringLiteral("Sifre"), qEnvironmentVariable("SENET_DB_PASSWORD"));
}

template<typename Widget>
Widget *child(QWidget &window, const QString &name)
{
    auto *widget = window.findChild<Widget *>(name);
    if (!widget)
        throw std::runtime_error("the login window has no " + name.toStdString());
    return widget;
}

void typeInto(QWidget *expected, const QString &text, Qt::Key then)
{
    if (QApplication::focusWidget() != expected)
        throw std::runtime_error("the keyboard is not where a person would type "
                                 + expected->objectName().toStdString());
    QTest::keyClick(expected, Qt::Key_A, Qt::ControlModifier); // over a remembered entry
    QTest::keyClicks(expected, text);
    QTest::keyClick(expected, then);
}

struct Round
{
    double answered = 0;     // Enter to the main window's event loop turning with the window up
    double companyOpen = 0;  // Enter to the company database open (the check and the opening)
    double passwordCheck = 0; // the argon2id verification alone
    double listFilled = 0;   // Enter to every debtor in the list
};

Round loginOnce(const Options &options)
{
    const DatabaseSettings settings;
    TFrm_DataModule_Firma registry(settings.user(), settings.password());
    TFrm_DataModule companyData(settings.user(), settings.password());
    TFrm_DataModule_Rapor reports(companyData, registry, ProgramFolder::path());
    std::unique_ptr<TFRMANAFORM> mainWindow;
    QElapsedTimer clock;
    Round round;

    TFrm_Giris login(registry, companyData, [&](const UserRights &rights) {
        round.companyOpen = clock.nsecsElapsed() / 1e6;
        mainWindow = TFRMANAFORM::showAfterLogin(companyData, reports, registry, rights);
    });
    // Any message is a failed run: it is printed and the round stops.
    const ScopedMessageResponder messages;
    const auto stopOnMessage = [&messages] {
        if (!messages.requests().isEmpty())
            throw std::runtime_error("the program said: " + messages.requests().first().text.toStdString());
    };
    login.show();
    stopOnMessage();
    QApplication::setActiveWindow(&login);
    auto *company = child<QComboBox>(login, QStringLiteral("companyCode"));

    typeInto(company, options.company, Qt::Key_Return);
    typeInto(child<QLineEdit>(login, QStringLiteral("userName")), options.user, Qt::Key_Return);
    auto *password = child<QLineEdit>(login, QStringLiteral("password"));
    if (QApplication::focusWidget() != password)
        throw std::runtime_error("Enter in the user name did not reach the password");
    QTest::keyClick(password, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(password, options.password);

    // Any turn of an event loop, the nested one of a start-up window too,
    // counts once the main window is up; that start-up window is then closed
    // as a person would close it, so the run goes on.
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        if (!mainWindow || !mainWindow->isVisible())
            return;
        if (round.answered == 0)
            round.answered = clock.nsecsElapsed() / 1e6;
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != &login)
            QTest::keyClick(modal, Qt::Key_Escape);
    });
    turns.start();
    clock.start();
    QTest::keyClick(password, Qt::Key_Return);
    stopOnMessage();
    if (login.result() != QDialog::Accepted)
        throw std::runtime_error("the login window was not accepted");
    while (round.answered == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    turns.stop();

    fb::Dataset &debtors = companyData.Tbl_Senet_Borclu;
    while (!debtors.isOpen() || debtors.isFetching())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    round.listFilled = clock.nsecsElapsed() / 1e6;

    const QString stored = registry.Tbl_Kullanicilar.text(QStringLiteral("SIFRE"));
    round.passwordCheck = millisecondsOf([&] {
        if (!PasswordHash::verify(options.password, stored))
            throw std::runtime_error("the stored hash does not match the password");
    });
    mainWindow->hide();
    return round;
}

QString figures(const std::vector<double> &times)
{
    return QStringLiteral("median %1 ms, p95 %2 ms").arg(median(times), 0, 'f', 1)
        .arg(percentile(times, 0.95), 0, 'f', 1);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const BenchProgramFolder programFolder;
    const std::optional<Options> options = parseOptions(app.arguments());
    if (!options)
        return 2;
    try {
        writeDatabaseSettings(options->folder);
        std::vector<double> answered, companyOpen, passwordCheck, listFilled;
        for (int i = 0; i < options->rounds; ++i) {
            const Round round = loginOnce(*options);
            answered.push_back(round.answered);
            companyOpen.push_back(round.companyOpen);
            passwordCheck.push_back(round.passwordCheck);
            listFilled.push_back(round.listFilled);
        }
        out << QStringLiteral("login, Enter to the main window shown and answering: %1\n").arg(figures(answered));
        out << QStringLiteral("  of it, Enter to the company database open (password check and opening): %1\n")
                   .arg(figures(companyOpen));
        out << QStringLiteral("  of it, the argon2id check alone on the stored hash: %1 (%2 % of the median)\n")
                   .arg(figures(passwordCheck))
                   .arg(100.0 * median(passwordCheck) / median(answered), 0, 'f', 0);
        out << QStringLiteral("login, Enter to every debtor in the list: %1\n").arg(figures(listFilled));
        out << QStringLiteral("peak resident memory: %1 MB\n")
                   .arg(processStatusBytes("VmHWM") / (1024.0 * 1024.0), 0, 'f', 1);
    } catch (const std::exception &e) {
        QTextStream(stderr) << "bench_login: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
