/*
 * Picks the Qt application kind from the first argument and identifies the process for audit
 * sessions. It then sends the command word to its command class through CommandRunner, which is
 * given the error stream. tutar-yazi runs through its own function instead. A missing or unknown
 * command prints the usage and returns 2.
 */
#include "AmountWordsCommand.h"
#include "BackupCommand.h"
#include "CommandRunner.h"
#include "DemoCommand.h"
#include "DuplicateNumbersCommand.h"
#include "ListCommand.h"
#include "PrintCommand.h"
#include "RestoreCommand.h"
#include "SampleDataCommand.h"
#include "SetupCommand.h"
#include "TemplateCheckCommand.h"
#include "UserCommand.h"

#include "data/AuditSession.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // Printing, and checking whether a template's texts fit, lay text out in
    // fonts, which takes Qt's GUI side; neither opens a window, so they run
    // offscreen unless told otherwise.
    // The lists are read through the widget kit's models, which need it too.
    const bool prints =
        argc > 1 && (std::strcmp(argv[1], "yazdir") == 0 || std::strcmp(argv[1], "sablon-kontrol") == 0
                     || std::strcmp(argv[1], "liste") == 0);
    // A QT_QPA_PLATFORM already set is kept. Setting it before the QGuiApplication is built
    // matters, since the platform is chosen when the application is constructed.
    if (prints && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Held through the base class, so whichever kind is built lives until main returns.
    std::unique_ptr<QCoreApplication> application;
    if (prints)
        application = std::make_unique<QGuiApplication>(argc, argv);
    else
        application = std::make_unique<QCoreApplication>(argc, argv);
    // Whoever lists a database's connections sees this computer among them.
    AuditSession::identifyProcess();
    // mid(1) drops the program path. value(0) yields an empty string when no command was given,
    // which falls through to the usage message.
    const QStringList arguments = application->arguments().mid(1);
    const QString command = arguments.value(0);
    const QStringList rest = arguments.mid(1);
    // The streams are shared by reference with each command through the lambdas' captures.
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);

    if (command == "kurulum"_L1)
        return CommandRunner::run([&] { SetupCommand(in, out).run(rest); }, err);
    if (command == "kullanici"_L1)
        return CommandRunner::run([&] { UserCommand(in, out).run(rest); }, err);
    if (command == "ornek-veri"_L1)
        return CommandRunner::run([&] { SampleDataCommand(out).run(rest); }, err);
    if (command == "demo"_L1)
        return CommandRunner::run([&] { DemoCommand(out).run(rest); }, err);
    if (command == "sablon-kontrol"_L1)
        return CommandRunner::run([&] { TemplateCheckCommand(out).run(rest); }, err);
    if (command == "yazdir"_L1)
        return CommandRunner::run([&] { PrintCommand(out).run(rest); }, err);
    if (command == "liste"_L1)
        return CommandRunner::run([&] { ListCommand(out).run(rest); }, err);
    if (command == "yedekle"_L1)
        return CommandRunner::run([&] { BackupCommand(out).run(rest); }, err);
    if (command == "geri-yukle"_L1)
        return CommandRunner::run([&] { RestoreCommand(out).run(rest); }, err);
    if (command == "mukerrer-numaralar"_L1)
        return CommandRunner::run([&] { DuplicateNumbersCommand(out).run(rest); }, err);
    if (command == "tutar-yazi"_L1)
        return runAmountWordsCommand(rest, out, err);

    err << (command.isEmpty() ? u"Hata: komut verilmedi.\n"_s
                              : u"Hata: bilinmeyen komut: %1\n"_s.arg(command));
    CommandRunner::printUsage(err);
    // The same exit code that UsageError's header gives for a command line that was not
    // understood.
    return 2;
}
