/*
 * Drives the backup and restore commands of the main window from end to end against a real
 * installation, answering each dialog as a user would. Each test builds its own LoggedIn fixture,
 * which installs the databases, adds three debtors, logs in and shows the main window. The backUp
 * and restore helpers arm the message and file-dialog responders and a ModalDriver for the
 * database choice before clicking the menu item. The order matters because the dialogs are modal
 * and must be answered from inside that click. Afterwards the tests compare files on disk, rows
 * read over a separate connection and the names the debtor grid shows.
 */
#include "LoginFixture.h"
#include "ModalDriver.h"

#include "CommittedReads.h"
#include "admin/BackupProgressDialog.h"
#include "admin/DatabaseChoiceDialog.h"
#include "app/LoginCheck.h"
#include "app/MainWindowDebtorList.h"
#include "app/TFRMANAFORM.h"
#include "data/TFrm_DataModule.h"
#include "data/TFrm_DataModule_Firma.h"
#include "ui/ScopedFileDialogResponder.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridSortModel.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The installation is created with this company code, user name and password, and the login check
// runs against them. restoreReplacesTheRegistry also compares the reopened registry row with
// companyCode.
const InstallationAccount account{u"ACME"_s, u"KASA"_s, u"sifre12"_s};

// An installation with three debtors, logged in as the login leaves it, and
// the main window over it with its registry commands.
struct LoggedIn
{
    // The steps run in a fixed order. The folder is installed and registered with the program
    // before any debtor is inserted. The registry is opened and the login checked before the
    // company module opens, and the window is built only over the open company module.
    LoggedIn()
    {
        // The returned companyDatabase path is used by every later connection to the company, the
        // window's and the fixture's alike.
        installation = folder.install(account);
        program.setDatabaseFolder(folder.folder());
        // The debtors go in through the fixture's own connection, before the window exists, so the
        // grid loads exactly three rows. Several tests count on that three.
        for (const QString &name : {u"ALİ YILMAZ"_s, u"AYŞE DEMİR"_s, u"CAN ÖZ"_s})
            company(u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID, '%1')"_s.arg(name));
        registry.openDatabase(folder.registry());
        // A refused login calls qFatal, which ends the whole test process, not only the current
        // test.
        if (LoginCheck::run(registry, account.companyCode, account.userName, account.password)
            != LoginCheck::Result::Accepted)
            qFatal("the fixture's login was refused");
        data.openDatabase(installation.companyDatabase);
        window = std::make_unique<TFRMANAFORM>(data);
        window->connectRegistry(registry);
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("the main window did not become active");
    }
    // Runs in the destructor body, before any member is destroyed, so the window goes before the
    // data modules and the installed folder.
    ~LoggedIn() { window.reset(); }

    fb::ConnectionParams companyParams() const
    {
        // Connects with the fixed connection user and password rather than the login account.
        return {installation.companyDatabase, connectionUser, connectionPassword};
    }
    // Runs the SQL on a connection apart from the window's data module. Tests use it to stand for
    // another desk's change to the company.
    void company(const QString &sql) const { CommittedReads::execute(companyParams(), sql); }
    qint64 committedDebtors() const
    {
        // Counts the rows in the database itself, independent of what the grid has loaded.
        return CommittedReads::scalar(companyParams(), u"SELECT COUNT(*) FROM SENET_BORCLU"_s).toLongLong();
    }
    QStringList databaseFiles() const
    {
        // Lists regular files only, sorted by name. Two listings are equal only when no file in
        // the database folder was added, removed or renamed.
        return QDir(folder.folder()).entryList(QDir::Files, QDir::Name);
    }

    // Reads the debtor grid through its sort model, as the rows are shown. The names are sorted so
    // the comparison does not depend on the grid's sort order.
    QStringList shownDebtorNames() const
    {
        const DataGrid *grid = window->debtorList()->grid();
        const QAbstractItemModel *model = grid->sortModel();
        const int column = grid->columnOf(u"BORCLU"_s);
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, column).data().toString();
        names.sort();
        return names;
    }

    // Opens "Ayarlar" on the menu bar and clicks the item, as a person does.
    void choose(const QString &caption) const
    {
        // Finds the menu title by its exact caption. If two titles matched, the last one would
        // win.
        QMenuBar *bar = window->menuBar();
        QAction *settings = nullptr;
        for (QAction *title : bar->actions()) {
            if (title->text() == u"Ayarlar")
                settings = title;
        }
        // On failure QVERIFY returns from this helper and marks the test failed. The caller then
        // goes on, so its later checks also report.
        QVERIFY(settings);
        // Clicks the centre of the title so the menu opens through real mouse events.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(settings).center());
        QMenu *menu = settings->menu();
        // The menu opens asynchronously, so this waits until it is visible before looking up the
        // item's geometry.
        QTRY_VERIFY(menu->isVisible());
        QAction *item = nullptr;
        for (QAction *entry : menu->actions()) {
            if (entry->text() == caption)
                item = entry;
        }
        // Clicking a disabled item would have no effect, so the item is checked before the click.
        QVERIFY(item && item->isEnabled());
        // The click runs the command, and any modal dialog it opens runs inside this call. Callers
        // must arm their responders and drivers before calling choose.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }

    InstalledFolder folder;
    ProgramFolderFixture program;
    InstallationResult installation;
    // Both modules connect with the fixed connection user. The constructor opens registry first
    // and data only after the login is accepted.
    TFrm_DataModule_Firma registry{connectionUser, connectionPassword};
    TFrm_DataModule data{connectionUser, connectionPassword};
    std::unique_ptr<TFRMANAFORM> window;
};

// Answers the question which database: Enter keeps the company, Down first
// moves to the registry.
std::unique_ptr<ModalDriver<DatabaseChoiceDialog>> choosing(DatabaseKind::Kind kind)
{
    // Once the choice dialog shows, the driver types into whichever widget has focus. For the
    // registry it sends Down then Return, for the company Return alone.
    return std::make_unique<ModalDriver<DatabaseChoiceDialog>>([kind](DatabaseChoiceDialog &) {
        if (kind == DatabaseKind::Registry)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as an empty array, so an empty expected value also covers
    // the case where there is no file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure. qFatal stops the run, since every later check would rest
    // on a wrong setup.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("could not write %s", qPrintable(path));
}

// Every file in the folder of `path`, hidden ones too: a temporary file
// left behind would show here.
QStringList filesBeside(const QString &path)
{
    return QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString lastText(const ScopedMessageResponder &messages)
{
    // Returns an empty string when no message was shown. Otherwise it returns the text of the last
    // message, which is the notice the command ends with.
    return messages.requests().isEmpty() ? QString() : messages.requests().constLast().text;
}

} // namespace

// Every slot builds its own LoggedIn, so installations and windows never carry over from one test
// to the next.
class TstAdminBackup : public QObject
{
    Q_OBJECT

private slots:
    void backupProposesCodeAndMomentAndIsProven_data();
    void backupProposesCodeAndMomentAndIsProven();
    void vazgecStopsTheBackupAndLeavesTheFileAsItWas_data();
    void vazgecStopsTheBackupAndLeavesTheFileAsItWas();
    void replacingAnExistingFileIsAskedFirst_data();
    void replacingAnExistingFileIsAskedFirst();
    void backupOntoADatabaseIsRefused_data();
    void backupOntoADatabaseIsRefused();
    void restoreReplacesTheCompanyAndKeepsTheOldFile();
    void restoreReplacesTheRegistry();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void answeringNoChangesNothing();
    void anotherDeskStopsTheReplace();

private:
    QString backUp(LoggedIn &program, DatabaseKind::Kind kind, const QString &file);
    void restore(LoggedIn &program, DatabaseKind::Kind kind, const QString &file);
};

// Returns the file name the dialog proposed and the last message text, joined by a newline. It
// returns an empty string when the choice dialog did not open or the file dialog was not asked
// exactly once, and callers treat that as failure. The responders and driver live only for this
// call.
QString TstAdminBackup::backUp(LoggedIn &program, DatabaseKind::Kind kind, const QString &file)
{
    ScopedMessageResponder messages;
    ScopedFileDialogResponder files;
    // Queues the path the next file dialog returns, whatever name the dialog proposes.
    files.answerNext(file);
    const auto driver = choosing(kind);
    program.choose(u"Yedekle"_s);
    if (!driver->opened || files.requests().size() != 1)
        return {};
    return files.requests().constFirst().fileName + u'\n' + lastText(messages);
}

// Unlike backUp, this helper checks its own expectations but arms no message responder. A caller
// must hold one across the call to answer the restore's question.
void TstAdminBackup::restore(LoggedIn &program, DatabaseKind::Kind kind, const QString &file)
{
    ScopedFileDialogResponder files;
    files.answerNext(file);
    const auto driver = choosing(kind);
    program.choose(u"Geri Yükle"_s);
    QVERIFY(driver->opened);
    // Exactly one open-file dialog must have been asked for.
    QCOMPARE(files.openRequests().size(), 1);
}

void TstAdminBackup::backupProposesCodeAndMomentAndIsProven_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("proposed");
    // The proposed name starts with the company code for the company and with FIRMA for the
    // registry. Then come eight digits, an underscore, six digits and the .fbk suffix.
    QTest::newRow("company") << int(DatabaseKind::Company) << u"ACME_\\d{8}_\\d{6}\\.fbk"_s;
    QTest::newRow("registry") << int(DatabaseKind::Registry) << u"FIRMA_\\d{8}_\\d{6}\\.fbk"_s;
}

void TstAdminBackup::backupProposesCodeAndMomentAndIsProven()
{
    QFETCH(int, kind);
    QFETCH(QString, proposed);
    LoggedIn program;
    const QString file = program.folder.path(u"yedek.fbk"_s);
    const QString result = backUp(program, DatabaseKind::Kind(kind), file);
    // An empty result from backUp splits into one part, which the next check catches.
    const QStringList parts = result.split(u'\n');
    QVERIFY2(parts.size() >= 2, qPrintable(result));
    // The pattern is anchored at the end and after a slash or the start. Any directory may come
    // before it, but the file name itself must match whole.
    QVERIFY2(QRegularExpression(u"(^|/)"_s + proposed + u'$').match(parts.first()).hasMatch(), qPrintable(parts.first()));
    QVERIFY2(result.contains(u"Yedek alındı ve denetlendi"_s), qPrintable(result));
    QVERIFY(QFileInfo(file).size() > 0);
    // The trial restore leaves nothing beside the database.
    QVERIFY2(!program.databaseFiles().join(u' ').contains(u"dogrulama"_s), qPrintable(program.databaseFiles().join(u' ')));
}

void TstAdminBackup::vazgecStopsTheBackupAndLeavesTheFileAsItWas_data()
{
    QTest::addColumn<QByteArray>("older"); // the file there before; empty: none
    QTest::newRow("new file") << QByteArray();
    QTest::newRow("older backup replaced after a yes") << QByteArray("son sağlam yedek\n");
}

void TstAdminBackup::vazgecStopsTheBackupAndLeavesTheFileAsItWas()
{
    QFETCH(QByteArray, older);
    LoggedIn program;
    // Enough rows that the service is still at work when the first line shows.
    program.company(u"EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 30000) DO BEGIN "
                    "INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID, 'BORÇLU ' || :I); "
                    "I = I + 1; END END"_s);
    // The database folder is listed before the large insert's backup starts. The last check then
    // shows that no file was created or left there.
    const QStringList before = program.databaseFiles();
    const QString file = program.folder.path(u"yedek.fbk"_s);
    if (!older.isEmpty())
        writeFile(file, older);
    // Taken after the older file is written, so only files the backup adds beside the target would
    // make the listings differ.
    const QStringList besideBefore = filesBeside(file);
    // Yes answers the replace question that an older file raises. With no older file no question
    // is expected.
    ScopedMessageResponder messages(QMessageBox::Yes);
    ScopedFileDialogResponder files;
    files.answerNext(file);
    const auto choice = choosing(DatabaseKind::Company);
    bool closedByItself = false;
    // As soon as the dialog has printed a line, the driver clicks Vazgeç. It then waits up to 30
    // seconds for the dialog to close on its own once the service has stopped. closedByItself is
    // set only if it did.
    ModalDriver<BackupProgressDialog> progress([&](BackupProgressDialog &dialog) {
        QTRY_VERIFY(!dialog.lines()->toPlainText().isEmpty());
        QCOMPARE(dialog.cancelButton()->text(), u"Vazgeç"_s);
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 30000);
        closedByItself = true;
    });
    program.choose(u"Yedekle"_s);
    QVERIFY(progress.opened);
    QVERIFY(closedByItself);
    QCOMPARE(lastText(messages), u"Yedekleme iptal edildi; hiçbir dosya değişmedi."_s);
    // The file exists afterwards only if it existed before, and it holds the same bytes, or none.
    QCOMPARE(QFile::exists(file), !older.isEmpty());
    QCOMPARE(readFile(file), older);
    // No temporary or partial file stays beside the target.
    QCOMPARE(filesBeside(file), besideBefore);
    QCOMPARE(program.databaseFiles(), before);
}

// A file that is there is replaced only after a yes; a no offers the dialog
// again at that name, and cancelling it then backs nothing up.
void TstAdminBackup::replacingAnExistingFileIsAskedFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("no") << int(QMessageBox::No);
    QTest::newRow("yes") << int(QMessageBox::Yes);
}

void TstAdminBackup::replacingAnExistingFileIsAskedFirst()
{
    QFETCH(int, answer);
    LoggedIn program;
    const QString file = program.folder.path(u"yedek.fbk"_s);
    const QByteArray older("son sağlam yedek\n");
    writeFile(file, older);
    const QStringList besideBefore = filesBeside(file);

    // The int from the data table is converted back to the button the responder answers every
    // question with.
    ScopedMessageResponder messages{QMessageBox::StandardButton(answer)};
    ScopedFileDialogResponder files;
    files.answerNext(file);
    const auto choice = choosing(DatabaseKind::Company);
    program.choose(u"Yedekle"_s);
    QVERIFY(choice->opened);
    QVERIFY(!messages.requests().isEmpty());
    const MessageRequest question = messages.requests().constFirst();
    // The question shows the path with native separators, so on Windows the expected text has
    // backslashes.
    QCOMPARE(question.text, u"'%1' zaten var. Üzerine yazılsın mı?"_s.arg(QDir::toNativeSeparators(file)));
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    // Nothing is written beside the target, whatever the answer.
    QCOMPARE(filesBeside(file), besideBefore);
    if (answer == QMessageBox::No) {
        // After No, the file dialog is asked a second time at the same name. No answer is queued
        // for that second request, and the test expects only the one question and an unchanged
        // file.
        QCOMPARE(files.requests().size(), 2);
        QCOMPARE(files.requests().at(1).fileName, file);
        QCOMPARE(messages.requests().size(), 1);
        QCOMPARE(readFile(file), older);
    } else {
        // After Yes, the first file dialog is the only one, and the backup runs over the older
        // file.
        QCOMPARE(files.requests().size(), 1);
        QVERIFY2(lastText(messages).contains(u"Yedek alındı ve denetlendi"_s), qPrintable(lastText(messages)));
        QVERIFY(readFile(file) != older);
    }
}

// Neither the registry nor the company's database is ever a backup's
// target, even after a yes to replacing it.
void TstAdminBackup::backupOntoADatabaseIsRefused_data()
{
    QTest::addColumn<bool>("registry");
    QTest::newRow("registry FIRMA.FDB") << true;
    QTest::newRow("company database") << false;
}

void TstAdminBackup::backupOntoADatabaseIsRefused()
{
    QFETCH(bool, registry);
    LoggedIn program;
    // Each row has the dialog return a database's own path while the company is chosen as the
    // source. In the registry row the target is a database other than the one being backed up.
    const QString file = registry ? program.folder.registry() : program.installation.companyDatabase;
    const QByteArray before = readFile(file);
    const QStringList filesBefore = program.databaseFiles();

    ScopedMessageResponder messages(QMessageBox::Yes);
    ScopedFileDialogResponder files;
    files.answerNext(file);
    const auto choice = choosing(DatabaseKind::Company);
    program.choose(u"Yedekle"_s);
    QVERIFY(choice->opened);
    // The refusal is shown as a critical message, even though Yes was the answer to every
    // question.
    QCOMPARE(messages.requests().constLast().icon, QMessageBox::Critical);
    QVERIFY2(lastText(messages).contains(u"veri tabanı dosyası"_s), qPrintable(lastText(messages)));
    QCOMPARE(readFile(file), before);
    QCOMPARE(program.databaseFiles(), filesBefore);
    // Still three debtors, so the company database was neither replaced nor emptied.
    QCOMPARE(program.committedDebtors(), 3);
    const fb::ConnectionParams registryParams{program.folder.registry(), connectionUser, connectionPassword};
    // The registry still holds its single company row.
    QCOMPARE(CommittedReads::scalar(registryParams, u"SELECT COUNT(*) FROM FIRMA_TANIM"_s).toInt(), 1);
}

void TstAdminBackup::restoreReplacesTheCompanyAndKeepsTheOldFile()
{
    LoggedIn program;
    // Changes of another connection before and after the backup: the window
    // must end up showing what the backup holds, not the later addition.
    program.company(u"DELETE FROM SENET_BORCLU WHERE BORCLU = 'CAN ÖZ'"_s);
    const QString file = program.folder.path(u"yedek.fbk"_s);
    // The backup holds two debtors, the fixture's three less the one deleted.
    QVERIFY(!backUp(program, DatabaseKind::Company, file).isEmpty());
    // This row is added after the backup. It must be gone from the restored database but still
    // present in the kept old file.
    program.company(u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID, 'SONRA EKLENEN')"_s);

    ScopedMessageResponder messages(QMessageBox::Yes);
    restore(program, DatabaseKind::Company, file);
    // Two messages are expected: the Yes/No question and the completion notice.
    QCOMPARE(messages.requests().size(), 2);
    const MessageRequest question = messages.requests().at(0);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY2(question.text.contains(u"ACME firmasının verileri"_s), qPrintable(question.text));
    QVERIFY2(question.text.contains(QDir::toNativeSeparators(program.installation.companyDatabase)), qPrintable(question.text));

    // The replaced file is kept under a name containing _eski_, and exactly one such file must
    // exist.
    const QStringList kept = QDir(program.folder.folder()).entryList({u"*_eski_*"_s}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    const QString done = lastText(messages);
    QVERIFY2(done.contains(u"Yedek geri yüklendi"_s) && done.contains(kept.constFirst()), qPrintable(done));
    // Before the restore the company held three debtors: two plus the later one. After it the
    // count is back to the backup's two.
    QCOMPARE(program.committedDebtors(), 2);
    // The window shows the restored rows without being reopened.
    QCOMPARE(program.shownDebtorNames(), (QStringList{u"ALİ YILMAZ"_s, u"AYŞE DEMİR"_s}));
    // The replaced file still holds what it held.
    const fb::ConnectionParams old{QDir(program.folder.folder()).filePath(kept.constFirst()), connectionUser,
                                   connectionPassword};
    QCOMPARE(CommittedReads::scalar(old, u"SELECT COUNT(*) FROM SENET_BORCLU WHERE BORCLU = 'SONRA EKLENEN'"_s).toInt(), 1);
    // No working file of the restore is left in the database folder.
    QVERIFY(!program.databaseFiles().join(u' ').contains(u"geri_yukleme"_s));
}

void TstAdminBackup::restoreReplacesTheRegistry()
{
    LoggedIn program;
    const QString file = program.folder.path(u"firmalar.fbk"_s);
    QVERIFY(!backUp(program, DatabaseKind::Registry, file).isEmpty());
    // Adds a company to the registry after its backup, so the restore must remove it again.
    program.folder.addCompany(u"SONRA"_s, u"2024_10_00_00"_s);

    ScopedMessageResponder messages(QMessageBox::Yes);
    restore(program, DatabaseKind::Registry, file);
    // The notice names the kept registry file, whose name starts with FIRMA_eski_.
    QVERIFY2(lastText(messages).contains(u"FIRMA_eski_"_s), qPrintable(lastText(messages)));
    const fb::ConnectionParams registry{program.folder.registry(), connectionUser, connectionPassword};
    QCOMPARE(CommittedReads::scalar(registry, u"SELECT COUNT(*) FROM FIRMA_TANIM WHERE FIRMA_KODU = 'SONRA'"_s).toInt(), 0);
    // Reports still print the logged-in company's row.
    QVERIFY(program.registry.Tbl_Firmalar.isOpen());
    QCOMPARE(program.registry.Tbl_Firmalar.text(u"FIRMA_KODU"_s), account.companyCode);
    // The company's own data stayed open under the window.
    QCOMPARE(program.shownDebtorNames().size(), 3);
}

void TstAdminBackup::refusedFileChangesNothing_data()
{
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("refusal");
    // Three files a restore must refuse: plain text, the first half of a valid company backup, and
    // a whole registry backup offered as a company one.
    QTest::newRow("no backup") << u"metin"_s << u"geçerli ve eksiksiz bir yedek değil"_s;
    QTest::newRow("truncated") << u"yarim"_s << u"geçerli ve eksiksiz bir yedek değil"_s;
    QTest::newRow("registry as company") << u"firmalar"_s << u"firma kayıt veri tabanı (FIRMA.FDB) yedeği"_s;
}

void TstAdminBackup::refusedFileChangesNothing()
{
    QFETCH(QString, offered);
    QFETCH(QString, refusal);
    LoggedIn program;
    // whole is only written in the truncated row, as the source of the half file.
    const QString whole = program.folder.path(u"yedek.fbk"_s);
    const QString file = program.folder.path(offered + u".fbk"_s);
    if (offered == u"metin") {
        QFile text(file);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Bu bir yedek dosyası değil.\n");
    } else if (offered == u"yarim") {
        QVERIFY(!backUp(program, DatabaseKind::Company, whole).isEmpty());
        QFile source(whole);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QFile half(file);
        QVERIFY(half.open(QIODevice::WriteOnly));
        // Copies the integer half of the size. For a file of 10001 bytes, 5000 bytes are written.
        half.write(source.read(source.size() / 2));
    } else {
        QVERIFY(!backUp(program, DatabaseKind::Registry, file).isEmpty());
    }
    const QStringList before = program.databaseFiles();

    ScopedMessageResponder messages(QMessageBox::Yes);
    restore(program, DatabaseKind::Company, file);
    // A single warning and no Yes/No question, so the file is refused before anything is offered
    // for replacing.
    QCOMPARE(messages.requests().size(), 1);
    QCOMPARE(messages.requests().constFirst().icon, QMessageBox::Warning);
    QVERIFY2(lastText(messages).contains(refusal), qPrintable(lastText(messages)));
    QCOMPARE(program.databaseFiles(), before);
    // The window still shows the fixture's three debtors.
    QCOMPARE(program.shownDebtorNames().size(), 3);
}

void TstAdminBackup::answeringNoChangesNothing()
{
    LoggedIn program;
    const QString file = program.folder.path(u"yedek.fbk"_s);
    QVERIFY(!backUp(program, DatabaseKind::Company, file).isEmpty());
    program.company(u"DELETE FROM SENET_BORCLU WHERE BORCLU = 'CAN ÖZ'"_s);
    const QStringList before = program.databaseFiles();

    // No answers the replace question.
    ScopedMessageResponder messages(QMessageBox::No);
    restore(program, DatabaseKind::Company, file);
    QCOMPARE(messages.requests().size(), 1);
    QCOMPARE(messages.requests().constFirst().icon, QMessageBox::Question);
    QCOMPARE(program.databaseFiles(), before);
    // Two reflects the deletion made after the backup, so the backup's three rows were not
    // restored.
    QCOMPARE(program.committedDebtors(), 2);
    // The company connection is still open after the refusal.
    QVERIFY(program.data.Database.isOpen());
}

void TstAdminBackup::anotherDeskStopsTheReplace()
{
    LoggedIn program;
    const QString file = program.folder.path(u"yedek.fbk"_s);
    QVERIFY(!backUp(program, DatabaseKind::Company, file).isEmpty());
    program.company(u"DELETE FROM SENET_BORCLU WHERE BORCLU = 'CAN ÖZ'"_s);
    const QStringList before = program.databaseFiles();
    // A second attachment under the user name VELI keeps the company database in use while the
    // restore runs. The refusal must name that user.
    fb::Database otherDesk;
    otherDesk.setParams({program.installation.companyDatabase, u"VELI"_s, connectionPassword});
    otherDesk.open();

    ScopedMessageResponder messages(QMessageBox::Yes);
    restore(program, DatabaseKind::Company, file);
    const QString refusal = lastText(messages);
    QVERIFY2(refusal.contains(u"VELI"_s) && refusal.contains(u"Geri yükleme yapılmadı"_s), qPrintable(refusal));
    QCOMPARE(program.databaseFiles(), before);
    QCOMPARE(program.committedDebtors(), 2);
    // The window still shows the two rows left after the deletion, not the backup's three.
    QCOMPARE(program.shownDebtorNames(), (QStringList{u"ALİ YILMAZ"_s, u"AYŞE DEMİR"_s}));
}

// QTEST_MAIN provides main and the QApplication that the widgets and the focusWidget lookups need.
QTEST_MAIN(TstAdminBackup)
#include "tst_admin_backup.moc"
