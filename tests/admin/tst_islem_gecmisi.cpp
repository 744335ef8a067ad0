/*
 * Tests the operation-history window TFrm_Islem_Gecmisi from start to finish. A LoggedIn fixture
 * installs a company, seeds three debtors, logs in as KASA and shows the main window, and changeAt
 * then writes changes over separate connections tagged with another clerk and desk. Each test
 * opens the history window, either through the "Ayarlar" menu or through the debtor panel's
 * history button. A ModalDriver callback reads the shown rows while the modal window is open and
 * closes it with "&Kapat". The assertions run afterwards, against values the callback captured
 * into locals.
 */
#include "LoginFixture.h"
#include "ModalDriver.h"

#include "CommittedReads.h"
#include "admin/AuditTrailFilterBar.h"
#include "admin/TFrm_Islem_Gecmisi.h"
#include "app/LoginCheck.h"
#include "app/MainWindowDebtorList.h"
#include "app/TFRMANAFORM.h"
#include "data/AuditSession.h"
#include "data/TFrm_DataModule.h"
#include "data/TFrm_DataModule_Firma.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridSortModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The installed and logged-in account; its user name is also set as the audit identity on both of
// the program's connections.
const InstallationAccount account{u"ACME"_s, u"KASA"_s, u"sifre12"_s};

// An installation with three debtors added by another tool, logged in as
// KASA as the login leaves it, and the main window over it.
struct LoggedIn
{
    LoggedIn()
    {
        installation = folder.install(account);
        program.setDatabaseFolder(folder.folder());
        // Inserted over a connection with no audit session context, so the history lists these
        // three as SYSDBA, the bottom rows both tests expect.
        for (const QString &name : {u"ALİ YILMAZ"_s, u"AYŞE DEMİR"_s, u"CAN ÖZ"_s})
            CommittedReads::execute(companyParams(), u"INSERT INTO SENET_BORCLU (ID, BORCLU) "
                                                     "VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID, '%1')"_s.arg(name));
        registry.openDatabase(folder.registry());
        // qFatal aborts the whole test binary, not just the current test, when the login is not
        // accepted.
        if (LoginCheck::run(registry, account.companyCode, account.userName, account.password)
            != LoginCheck::Result::Accepted)
            qFatal("the fixture's login was refused");
        AuditSession::identify(registry.IBDatabase, account.userName);
        // Both identities are set before data.openDatabase below opens the company database.
        AuditSession::identify(data.Database, account.userName);
        data.openDatabase(installation.companyDatabase);
        window = std::make_unique<TFRMANAFORM>(data);
        window->connectRegistry(registry);
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("the main window did not become active");
    }
    ~LoggedIn() { window.reset(); }

    // The company database is reached with the shared test account, whatever clerk a change is
    // attributed to.
    fb::ConnectionParams companyParams() const
    {
        return {installation.companyDatabase, connectionUser, connectionPassword};
    }

    // A change made at another desk by `clerk`.
    void changeAt(const QString &clerk, const QString &desk, const QString &sql) const
    {
        fb::Database other;
        other.setParams(companyParams());
        // The session context names `clerk` and `desk`, so audit rows from this statement show
        // that user and that desk in the MASA column.
        other.setSessionContext(AuditSession::context(clerk, desk));
        other.open();
        other.executeImmediate(sql);
    }

    // Opens "Ayarlar" on the menu bar and clicks the item, as a person does.
    void choose(const QString &caption) const
    {
        QMenuBar *bar = window->menuBar();
        QAction *settings = nullptr;
        for (QAction *title : bar->actions()) {
            if (title->text() == u"Ayarlar")
                settings = title;
        }
        QVERIFY(settings);
        // The menu opens asynchronously after the click, hence the QTRY_VERIFY; a failed QVERIFY
        // here returns from choose only, and the calling test carries on.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(settings).center());
        QMenu *menu = settings->menu();
        QTRY_VERIFY(menu->isVisible());
        QAction *item = nullptr;
        for (QAction *entry : menu->actions()) {
            if (entry->text() == caption)
                item = entry;
        }
        // The item must exist and be enabled; clicking it opens the chosen window.
        QVERIFY(item && item->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }

    // Members are constructed in declaration order before the constructor body runs. Because
    // window is declared last, it is also destroyed first.
    InstalledFolder folder;
    ProgramFolderFixture program;
    InstallationResult installation;
    TFrm_DataModule_Firma registry{connectionUser, connectionPassword};
    TFrm_DataModule data{connectionUser, connectionPassword};
    std::unique_ptr<TFRMANAFORM> window;
};

// The rows a list shows, each as "user table action", top to bottom.
QStringList shownRows(const DataGrid *grid)
{
    // Reads through the sort model, so rows come in the order shown on screen; columnOf maps a
    // field name to its column.
    const QAbstractItemModel *model = grid->sortModel();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (const QString &field : {u"KULLANICI"_s, u"TABLO_ADI"_s, u"ISLEM"_s})
            cells << model->index(row, grid->columnOf(field)).data().toString();
        rows << cells.join(u' ');
    }
    return rows;
}

// Values of one field top to bottom, joined with '|'; for example, three rows give
// "MASA-2|MASA-1|MASA-2".
QString shownColumn(const DataGrid *grid, const QString &field)
{
    const QAbstractItemModel *model = grid->sortModel();
    QStringList cells;
    for (int row = 0; row < model->rowCount(); ++row)
        cells << model->index(row, grid->columnOf(field)).data().toString();
    return cells.join(u'|');
}

// A null or disabled button fails the check before any click; the failure returns from this helper
// only.
void click(QAbstractButton *button)
{
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class TstIslemGecmisi : public QObject
{
    Q_OBJECT
private slots:
    void listsEveryChangeNewestFirstAndFiltersByUser();
    void debtorPanelShowsThatDebtorsHistory();
};

void TstIslemGecmisi::listsEveryChangeNewestFirstAndFiltersByUser()
{
    LoggedIn program;
    // Three changes made after the seed, two by MERT at MASA-2 and one by KASA at MASA-1; the list
    // must show them newest first.
    program.changeAt(u"MERT"_s, u"MASA-2"_s,
                     u"UPDATE SENET_BORCLU SET TELEFON_1 = '(532)111-2233' WHERE BORCLU = 'CAN ÖZ'"_s);
    program.changeAt(u"KASA"_s, u"MASA-1"_s, u"UPDATE SENET_BORCLU SET KEFIL = 'VELİ' WHERE BORCLU = 'ALİ YILMAZ'"_s);
    program.changeAt(u"MERT"_s, u"MASA-2"_s,
                     u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TUTAR) SELECT NEXT VALUE FOR GEN_SENET_TUTAR_ID, "
                     "ID, 100 FROM SENET_BORCLU WHERE BORCLU = 'CAN ÖZ'"_s);

    QStringList all;
    QStringList mert;
    QString desks;
    QString registryTables;
    QString registryValues;
    // The callback runs while the modal window is open and captures by reference into the locals
    // above.
    ModalDriver<TFrm_Islem_Gecmisi> driver([&](TFrm_Islem_Gecmisi &window) {
        all = shownRows(window.companyList());
        desks = shownColumn(window.companyList(), u"MASA"_s);
        registryTables = shownColumn(window.registryList(), u"TABLO_ADI"_s);
        registryValues = shownColumn(window.registryList(), u"YENI"_s);

        QLineEdit *userEntry = window.filterBar()->userBox()->lineEdit();
        QTest::mouseClick(userEntry, Qt::LeftButton);
        // Typing MERT into the user box's editor has no effect until "&Listele" lists again.
        QTest::keyClicks(userEntry, u"MERT"_s);
        click(window.button(u"&Listele"_s));
        mert = shownRows(window.companyList());
        click(window.button(u"&Kapat"_s));
    });
    program.choose(u"İşlem Geçmişi"_s);
    // opened shows the callback ran; stayedOpen false shows "&Kapat" closed the window.
    QTRY_VERIFY(driver.opened);
    QVERIFY(!driver.stayedOpen);

    // The three changeAt statements appear in reverse order, followed by the three seed inserts by
    // SYSDBA. An insert into SENET_TUTAR shows as "Senet" and one into SENET_BORCLU as "Borçlu".
    QCOMPARE(all, (QStringList{u"MERT Senet EKLE"_s, u"KASA Borçlu DEGISTIR"_s, u"MERT Borçlu DEGISTIR"_s,
                               u"SYSDBA Borçlu EKLE"_s, u"SYSDBA Borçlu EKLE"_s, u"SYSDBA Borçlu EKLE"_s}));
    // Only the prefix is checked; it covers the three changes whose desks were set.
    QVERIFY2(desks.startsWith(u"MASA-2|MASA-1|MASA-2|"_s), qPrintable(desks));
    QCOMPARE(mert, (QStringList{u"MERT Senet EKLE"_s, u"MERT Borçlu DEGISTIR"_s}));
    // The installation's own user and company, without the password.
    QVERIFY2(registryTables.contains(u"Kullanıcı"_s) && registryTables.contains(u"Firma"_s), qPrintable(registryTables));
    QVERIFY2(registryValues.contains(u"KULLANICI_ADI=KASA"_s), qPrintable(registryValues));
    // The registry rows must not contain the stored hash text.
    QVERIFY2(!registryValues.contains(u"argon2"_s), qPrintable(registryValues));
}

void TstIslemGecmisi::debtorPanelShowsThatDebtorsHistory()
{
    LoggedIn program;
    // Two changes touch CAN ÖZ and one touches ALİ YILMAZ; the panel must show only CAN ÖZ's rows.
    program.changeAt(u"MERT"_s, u"MASA-2"_s,
                     u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TUTAR) SELECT NEXT VALUE FOR GEN_SENET_TUTAR_ID, "
                     "ID, 100 FROM SENET_BORCLU WHERE BORCLU = 'CAN ÖZ'"_s);
    program.changeAt(u"MERT"_s, u"MASA-2"_s,
                     u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TUTAR) SELECT "
                     "NEXT VALUE FOR GEN_SENET_TAHSILAT_ID, ID, 40 FROM SENET_BORCLU WHERE BORCLU = 'CAN ÖZ'"_s);
    program.changeAt(u"MERT"_s, u"MASA-2"_s, u"UPDATE SENET_BORCLU SET KEFIL = 'VELİ' WHERE BORCLU = 'ALİ YILMAZ'"_s);

    // The debtor list has the keyboard; CAN ÖZ is third in name order.
    QTableView *debtors = program.window->debtorList()->grid()->bandView(DataGridColumn::Band::Left);
    QTRY_VERIFY(debtors->hasFocus());
    // Two Down presses move from the first debtor to the third.
    QTest::keyClick(debtors, Qt::Key_Down);
    QTest::keyClick(debtors, Qt::Key_Down);
    // Waits until the data module's current debtor follows the selection.
    QTRY_COMPARE(program.data.Tbl_Senet_Borclu.text(u"BORCLU"_s), u"CAN ÖZ"_s);

    QStringList shown;
    QString onlyThisDebtor;
    ModalDriver<TFrm_Islem_Gecmisi> driver([&](TFrm_Islem_Gecmisi &window) {
        shown = shownRows(window.companyList());
        onlyThisDebtor = window.filterBar()->debtorOnlyBox()->text();
        click(window.button(u"&Kapat"_s));
    });
    click(program.window->findChild<QToolButton *>(u"debtorHistoryButton"_s));
    QTRY_VERIFY(driver.opened);

    QCOMPARE(onlyThisDebtor, u"Yalnız bu borçlu: CAN ÖZ"_s);
    // ALİ YILMAZ's KEFIL change and the other seeded debtors are absent. The collection is newest,
    // and CAN ÖZ's own seed insert is last.
    QCOMPARE(shown, (QStringList{u"MERT Tahsilat EKLE"_s, u"MERT Senet EKLE"_s, u"SYSDBA Borçlu EKLE"_s}));
}

QTEST_MAIN(TstIslemGecmisi)
#include "tst_islem_gecmisi.moc"
