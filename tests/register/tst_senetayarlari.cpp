/*
 * Exercises SenetAyarlariTab, placed third in a QTabWidget next to a line edit outside the tabs.
 * Showing the tab puts the SENET_AYAR row of Tbl_Senet_Ayar into Edit, or into Insert when no row
 * exists, and focuses the SENEDIM editor. Changes raise Ayar_Degisti() of the RegisterEditCycle
 * given to the tab. Save, Vazgeç, or leaving the tab after an answered question each clear that
 * flag and return to the first tab through upperTabRequested. Tests compare editor widgets, the
 * dataset and committed rows, so stored and unsaved values can be told apart; the logo editor and
 * the SENET_SEKLI choice with its form picture are covered as well.
 */
#include "SeededCompany.h"

#include "register/LogoEditor.h"
#include "register/RegisterEditCycle.h"
#include "register/SenetAyarEditCycle.h"
#include "register/SenetAyarlariTab.h"
#include "register/SenetFormPicture.h"
#include "register/SenetSekliChoice.h"
#include "ui/ScopedMessageResponder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The one question asked when the tab is left with unsaved changes. Both leaving tests compare it
// in full.
const QString leaveQuestion = u"Senet Ayarlarında yaptığınız değişiklikleri kaydetmek istiyor musunuz?"_s;

// The settings tab at index 2 of a tab control like the main window's upper
// one, with a control outside the tabs to take the focus away.
class SettingsTabFixture
{
public:
    // flags is built from the module after company, as member order requires, and the tab is given
    // both.
    SettingsTabFixture()
        : flags(*company.module)
    {
        auto *layout = new QVBoxLayout(&window);
        tabs = new QTabWidget(&window);
        auto *firstPage = new QWidget(tabs);
        new QVBoxLayout(firstPage);
        firstPage->layout()->addWidget(new QLineEdit(firstPage));
        // The first two pages stand in for the other upper tabs, so the settings tab sits at index
        // 2.
        tabs->addTab(firstPage, u"Senet Bilgileri"_s);
        tabs->addTab(new QWidget(tabs), u"Sık Kullanılan Borçlu Bilgileri"_s);
        tab = new SenetAyarlariTab(*company.module, flags, tabs);
        tabs->addTab(tab, u"Senet Ayarları"_s);
        outside = new QLineEdit(&window);
        layout->addWidget(tabs);
        layout->addWidget(outside);
        // This connection is the tab's way of switching pages. Tests expect index 0 after Save,
        // Vazgeç or a leave, even when the leave went to index 1.
        QObject::connect(tab, &SenetAyarlariTab::upperTabRequested, tabs, &QTabWidget::setCurrentIndex);
    }

    // Stores `sql` as another desk would and lets the settings read it again.
    void storeCommitted(const QString &sql)
    {
        company.execCommitted(sql);
        // fullRefresh makes the dataset read the changed row before the tab is shown.
        company.module->Tbl_Senet_Ayar.fullRefresh();
    }

    void showSettings()
    {
        // The window must be active so that focus checks work and focus can move off the tab. Only
        // then does index 2 become current, which starts the edit.
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        tabs->setCurrentIndex(2);
    }

    QVariant committed(const QString &column) const
    {
        // Reads from the database, so unposted edits in the dataset do not show here.
        return company.committed(u"SELECT "_s + column + u" FROM SENET_AYAR"_s);
    }

    // As a person does: a click on the tab's title.
    void clickTab(int index)
    {
        // Clicks the tab bar, as a person would, rather than calling setCurrentIndex.
        QTabBar *bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    QLineEdit *line(const QString &column) const { return qobject_cast<QLineEdit *>(tab->editor(column)); }
    QComboBox *combo(const QString &column) const { return qobject_cast<QComboBox *>(tab->editor(column)); }
    fb::Dataset &settings() const { return company.module->Tbl_Senet_Ayar; }

    // Saves a solid 28 by 120 picture as PNG in the company folder. The logo tests expect this
    // size when the stored logo is read back.
    QString writePicture(const QString &name) const
    {
        QImage image(28, 120, QImage::Format_ARGB32);
        image.fill(QColor(200, 30, 30));
        const QString path = company.dir.filePath(name);
        image.save(path, "PNG");
        return path;
    }

    // Declared in this order so company and flags are built before, and destroyed after, the
    // window holding the tab they are given.
    SeededCompany company;
    RegisterEditCycle flags;
    QWidget window;
    QTabWidget *tabs = nullptr;
    SenetAyarlariTab *tab = nullptr;
    QLineEdit *outside = nullptr;
};

// Counts an open edit of an existing row (Edit) and of a row not yet stored (Insert).
bool isEditing(const fb::Dataset &dataset)
{
    return dataset.state() == fb::Dataset::State::Edit || dataset.state() == fb::Dataset::State::Insert;
}

} // namespace

class TestSenetAyarlari : public QObject
{
    Q_OBJECT
private slots:
    void showingTheTabStartsEditingOnTheFirstEditor();
    void dropDownsOfferTheirChoicesInOrder_data();
    void dropDownsOfferTheirChoicesInOrder();
    void changeThenLeaveAsksOnce_data();
    void changeThenLeaveAsksOnce();
    void leavingWithoutChangesAsksNothing();
    void saveStoresAndShowsFirstTab();
    void vazgecRestoresStoredValues();
    void logoIsStoredOnlyBySave();
    void refusedLogoFileChangesNothing_data();
    void refusedLogoFileChangesNothing();
    void logoMenuClearsCopiesAndPastes();
    void enterWalksTheEditorsAndStopsOnSave();
    void emptyChoiceStoresEmptyValue_data();
    void emptyChoiceStoresEmptyValue();
    void firstSaveCreatesTheMissingRow();
    void noteFormShowsWhatIsStored_data();
    void noteFormShowsWhatIsStored();
    void noteFormTakesPartInTheEditCycle_data();
    void noteFormTakesPartInTheEditCycle();
    void failedSaveKeepsFlagAndTab();
};

void TestSenetAyarlari::showingTheTabStartsEditingOnTheFirstEditor()
{
    SettingsTabFixture fixture;
    // The values are committed before the tab is shown, so the editors can only get them from the
    // stored row.
    fixture.storeCommitted(u"UPDATE SENET_AYAR SET SENEDIM = 'izin', FIRMA = 'ÖRNEK A.Ş.', MAHKEME = 'İZMİR'"_s);

    fixture.showSettings();

    QCOMPARE(fixture.settings().state(), fb::Dataset::State::Edit);
    QCOMPARE(QApplication::focusWidget(), fixture.tab->editor(u"SENEDIM"_s));
    QCOMPARE(fixture.combo(u"SENEDIM"_s)->currentText(), u"izin"_s);
    QCOMPARE(fixture.line(u"FIRMA"_s)->text(), u"ÖRNEK A.Ş."_s);
    QCOMPARE(fixture.line(u"MAHKEME"_s)->text(), u"İZMİR"_s);
    // Filling the editors from the row is not a change, so the flag stays 0.
    QCOMPARE(fixture.flags.Ayar_Degisti(), 0);
}

void TestSenetAyarlari::dropDownsOfferTheirChoicesInOrder_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("choices");
    // Every drop-down ends with an empty entry, which emptyChoiceStoresEmptyValue selects by the
    // last index.
    QTest::newRow("SENEDIM") << u"SENEDIM"_s << QStringList{u"in"_s, u"izin"_s, QString()};
    QTest::newRow("EMRUHAVALE") << u"EMRUHAVALE"_s << QStringList{u"m"_s, u"miz"_s, u"sine"_s, QString()};
    QTest::newRow("ODEYECEGIM") << u"ODEYECEGIM"_s << QStringList{u"m"_s, u"z"_s, u"miz"_s, QString()};
    QTest::newRow("BEDEL") << u"BEDEL"_s << QStringList{u"nakden"_s, u"hizmeten"_s, u"malen"_s, QString()};
    QTest::newRow("KABUL") << u"KABUL"_s << QStringList{u"m"_s, u"z"_s, QString()};
}

void TestSenetAyarlari::dropDownsOfferTheirChoicesInOrder()
{
    QFETCH(QString, column);
    QFETCH(QStringList, choices);
    SettingsTabFixture fixture;
    QComboBox *combo = fixture.combo(column);
    QVERIFY(combo);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    QCOMPARE(shown, choices);
}

void TestSenetAyarlari::changeThenLeaveAsksOnce_data()
{
    QTest::addColumn<bool>("byTab");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("other tab, yes") << true << QMessageBox::Yes;
    QTest::newRow("other tab, no") << true << QMessageBox::No;
    QTest::newRow("focus elsewhere, yes") << false << QMessageBox::Yes;
    QTest::newRow("focus elsewhere, no") << false << QMessageBox::No;
}

void TestSenetAyarlari::changeThenLeaveAsksOnce()
{
    QFETCH(bool, byTab);
    QFETCH(QMessageBox::StandardButton, answer);
    SettingsTabFixture fixture;
    fixture.storeCommitted(u"UPDATE SENET_AYAR SET FIRMA = 'ESKİ FİRMA'"_s);
    // As under a real modal box, events go on being delivered while the
    // question waits for its answer.
    QList<MessageRequest> requests;
    // The responder records each question, runs pending events as a modal loop would, then returns
    // the row's answer. The guard puts back the previous responder even if a check fails.
    const auto previous = MessageService::setResponder([&](const MessageRequest &request) {
        requests << request;
        QCoreApplication::processEvents();
        return answer;
    });
    const auto restore = qScopeGuard([&] { MessageService::setResponder(previous); });
    fixture.showSettings();

    QLineEdit *firma = fixture.line(u"FIRMA"_s);
    firma->setFocus();
    firma->selectAll();
    // selectAll followed by typing replaces ESKİ FİRMA, and the typing raises the flag to 1.
    QTest::keyClicks(firma, u"YENI FIRMA"_s);
    QCOMPARE(fixture.flags.Ayar_Degisti(), 1);
    // The tab is left either by switching pages or by moving focus, with a mouse reason, to the
    // outside line edit.
    if (byTab)
        fixture.tabs->setCurrentIndex(1);
    else
        fixture.outside->setFocus(Qt::MouseFocusReason);

    QTRY_COMPARE(requests.size(), 1);
    QTest::qWait(20); // a second trigger of the same move would ask again here
    QCOMPARE(requests.size(), 1);
    const MessageRequest &question = requests.constFirst();
    QCOMPARE(question.text, leaveQuestion);
    QCOMPARE(question.caption, u"Onay"_s);
    QCOMPARE(question.icon, QMessageBox::Information);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);

    // Yes stores the typed text. No drops it, and the old text comes back in the database, the
    // dataset and the editor alike.
    const QString expected = answer == QMessageBox::Yes ? u"YENI FIRMA"_s : u"ESKİ FİRMA"_s;
    QCOMPARE(fixture.committed(u"FIRMA"_s).toString(), expected);
    QCOMPARE(fixture.settings().text(u"FIRMA"_s), expected);
    QCOMPARE(firma->text(), expected);
    QCOMPARE(fixture.flags.Ayar_Degisti(), 0);
    // Either way the flag is cleared and the first tab is shown, even after a switch to index 1.
    QCOMPARE(fixture.tabs->currentIndex(), 0);
}

void TestSenetAyarlari::leavingWithoutChangesAsksNothing()
{
    SettingsTabFixture fixture;
    ScopedMessageResponder responder(QMessageBox::Yes);
    fixture.showSettings();

    fixture.outside->setFocus(Qt::MouseFocusReason);
    fixture.tabs->setCurrentIndex(0);
    // The 20 ms wait gives a late question time to arrive.
    QTest::qWait(20);

    QVERIFY(responder.requests().isEmpty());
}

void TestSenetAyarlari::saveStoresAndShowsFirstTab()
{
    SettingsTabFixture fixture;
    ScopedMessageResponder responder;
    fixture.showSettings();

    // Index 1 of BEDEL is "hizmeten", in the order that dropDownsOfferTheirChoicesInOrder checks.
    fixture.combo(u"BEDEL"_s)->setCurrentIndex(1);
    fixture.line(u"MAHKEME"_s)->setText(u"ANKARA"_s);
    QCOMPARE(fixture.flags.Ayar_Degisti(), 1);
    // Save commits both values, clears the flag and returns to the first tab without asking
    // anything.
    QTest::mouseClick(fixture.tab->saveButton(), Qt::LeftButton);

    QCOMPARE(fixture.committed(u"BEDEL"_s).toString(), u"hizmeten"_s);
    QCOMPARE(fixture.committed(u"MAHKEME"_s).toString(), u"ANKARA"_s);
    QCOMPARE(fixture.flags.Ayar_Degisti(), 0);
    QCOMPARE(fixture.tabs->currentIndex(), 0);
    QTest::qWait(20);
    QVERIFY(responder.requests().isEmpty());
}

void TestSenetAyarlari::vazgecRestoresStoredValues()
{
    SettingsTabFixture fixture;
    fixture.storeCommitted(u"UPDATE SENET_AYAR SET KABUL = 'z', MAHKEME = 'BURSA'"_s);
    ScopedMessageResponder responder;
    fixture.showSettings();

    // KABUL is stored as "z"; index 0 selects "m".
    fixture.combo(u"KABUL"_s)->setCurrentIndex(0);
    fixture.line(u"MAHKEME"_s)->setText(u"ESKİŞEHİR"_s);
    // Vazgeç puts the stored z and BURSA back into the editors, commits nothing and asks nothing.
    QTest::mouseClick(fixture.tab->cancelButton(), Qt::LeftButton);

    QCOMPARE(fixture.flags.Ayar_Degisti(), 0);
    QCOMPARE(fixture.tabs->currentIndex(), 0);
    QCOMPARE(fixture.combo(u"KABUL"_s)->currentText(), u"z"_s);
    QCOMPARE(fixture.line(u"MAHKEME"_s)->text(), u"BURSA"_s);
    QCOMPARE(fixture.committed(u"MAHKEME"_s).toString(), u"BURSA"_s);
    QTest::qWait(20);
    QVERIFY(responder.requests().isEmpty());

    // Showing the tab again edits the row again.
    fixture.tabs->setCurrentIndex(2);
    QCOMPARE(fixture.settings().state(), fb::Dataset::State::Edit);
}

void TestSenetAyarlari::logoIsStoredOnlyBySave()
{
    SettingsTabFixture fixture;
    ScopedMessageResponder responder(QMessageBox::Yes);
    fixture.showSettings();
    const QString path = fixture.writePicture(u"logo.png"_s);

    // The menu's load asks for the file, as the file dialog would.
    LogoEditor *logo = fixture.tab->logoEditor();
    // Stands in for the file dialog, so the menu's load gets this path.
    logo->setFileChooser([&](QWidget *) { return path; });
    std::unique_ptr<QMenu> menu(logo->createContextMenu(nullptr));
    // The first menu action is the load.
    menu->actions().constFirst()->trigger();

    QVERIFY(!logo->isEmpty());
    // Loading a logo puts it into the edited row but does not raise the flag. Leaving therefore
    // asks nothing, and LOGO stays NULL in the database.
    QCOMPARE(fixture.flags.Ayar_Degisti(), 0);
    fixture.tabs->setCurrentIndex(0);
    QTest::qWait(20);
    QVERIFY(responder.requests().isEmpty());
    QVERIFY(fixture.committed(u"LOGO"_s).isNull());

    fixture.tabs->setCurrentIndex(2);
    QVERIFY(!logo->isEmpty()); // still the unsaved logo of the row being edited
    QTest::mouseClick(fixture.tab->saveButton(), Qt::LeftButton);

    const QByteArray stored = fixture.committed(u"LOGO"_s).toByteArray();
    // Only Save stores the logo. It starts with the expected bytes and reads back as JPEG at the
    // 28 by 120 size of the PNG.
    QVERIFY(stored.startsWith("\xFF\xD8\xFF"));
    QCOMPARE(QImage::fromData(stored, "JPEG").size(), QSize(28, 120));
}

void TestSenetAyarlari::refusedLogoFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("message");
    // A size of 0 keeps the file as written, so this row is refused for its content.
    QTest::newRow("text file") << QByteArray("Bu bir resim değil.\n") << qint64(0)
                               << u"Seçilen dosya bir resim değil ya da okunamıyor:"_s;
    // Only a short header is written, then resize grows the file to 50 MB. This row expects the
    // size message.
    QTest::newRow("50 MB file") << QByteArray("\x89PNG") << qint64(50) * 1024 * 1024
                                << u"Logo dosyası çok büyük."_s;
}

void TestSenetAyarlari::refusedLogoFileChangesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QFETCH(QString, message);
    SettingsTabFixture fixture;
    ScopedMessageResponder responder;
    fixture.showSettings();
    LogoEditor *logo = fixture.tab->logoEditor();
    // A first logo is loaded directly, so the refused file has something to leave alone.
    QVERIFY(logo->loadFromFile(fixture.writePicture(u"ilk.png"_s)));
    const QByteArray first = fixture.settings().value(u"LOGO"_s).toByteArray();
    QVERIFY(!first.isEmpty());

    const QString path = fixture.company.dir.filePath(u"logo.dat"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    if (size > 0)
        QVERIFY(file.resize(size));
    file.close();
    logo->setFileChooser([&](QWidget *) { return path; });
    logo->loadChosenFile();

    QCOMPARE(responder.requests().size(), 1);
    // Only the start of the text is compared with the row's message.
    QVERIFY2(responder.requests().constFirst().text.startsWith(message),
             qPrintable(responder.requests().constFirst().text));
    QCOMPARE(responder.requests().constFirst().caption, u"Uyarı"_s);
    QCOMPARE(responder.requests().constFirst().icon, QMessageBox::Warning);
    // The logo editor, the dataset field and the flag all stay as they were.
    QCOMPARE(logo->picture(), first);
    QCOMPARE(fixture.settings().value(u"LOGO"_s).toByteArray(), first);
    QCOMPARE(fixture.flags.Ayar_Degisti(), 0);
}

void TestSenetAyarlari::logoMenuClearsCopiesAndPastes()
{
    SettingsTabFixture fixture;
    ScopedMessageResponder responder;
    fixture.showSettings();
    LogoEditor *logo = fixture.tab->logoEditor();
    // With an empty clipboard, pasting fails with one message and the logo stays empty.
    QApplication::clipboard()->clear();
    QVERIFY(!logo->pasteFromClipboard());
    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(responder.requests().constFirst().text, u"Panoda yapıştırılacak bir resim yok."_s);
    QVERIFY(logo->isEmpty());

    QVERIFY(logo->loadFromFile(fixture.writePicture(u"logo.png"_s)));
    // Copy, clear and paste make a round trip; clear sets LOGO to NULL in the dataset.
    logo->copyToClipboard();
    logo->clear();
    QVERIFY(logo->isEmpty());
    QVERIFY(fixture.settings().isNull(u"LOGO"_s));

    QVERIFY(logo->pasteFromClipboard());
    const QByteArray pasted = fixture.settings().value(u"LOGO"_s).toByteArray();
    QVERIFY(pasted.startsWith("\xFF\xD8\xFF"));
    QCOMPARE(QImage::fromData(pasted, "JPEG").size(), QSize(28, 120));
    // None of these steps raises the flag, and no message follows the first.
    QCOMPARE(fixture.flags.Ayar_Degisti(), 0);
    QCOMPARE(responder.requests().size(), 1);
}

void TestSenetAyarlari::enterWalksTheEditorsAndStopsOnSave()
{
    SettingsTabFixture fixture;
    fixture.storeCommitted(u"UPDATE SENET_AYAR SET KABUL = 'm'"_s);
    ScopedMessageResponder responder;
    fixture.showSettings();
    // KABUL is stored as "m"; index 1 selects "z".
    fixture.combo(u"KABUL"_s)->setCurrentIndex(1);

    // The expected stops begin after SENEDIM, where the tab starts the focus.
    QList<QWidget *> order;
    for (const QString &column :
         {u"FIRMA"_s, u"EMRUHAVALE"_s, u"ODEYECEGIM"_s, u"BEDEL"_s, u"MAHKEME"_s, u"KABUL"_s})
        order << fixture.tab->editor(column);
    order << fixture.tab->senetSekliChoice();
    // Each Return moves the focus to the next stop, seven in all, ending on the SENET_SEKLI
    // choice. The values chosen stay as they are.
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Enter on the choice moves the focus to the Save button without pressing it. KABUL stays "m"
    // in the database, the row stays in edit, the flag stays 1 and the tab stays at 2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);

    QCOMPARE(QApplication::focusWidget(), fixture.tab->saveButton());
    QCOMPARE(fixture.combo(u"KABUL"_s)->currentText(), u"z"_s);
    QCOMPARE(fixture.tab->senetSekliChoice()->currentText(), u"Emre yazılı"_s);
    QCOMPARE(fixture.committed(u"KABUL"_s).toString(), u"m"_s);
    QVERIFY(isEditing(fixture.settings()));
    QCOMPARE(fixture.flags.Ayar_Degisti(), 1);
    QCOMPARE(fixture.tabs->currentIndex(), 2);
    QVERIFY(responder.requests().isEmpty());
}

void TestSenetAyarlari::emptyChoiceStoresEmptyValue_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    QTest::newRow("SENEDIM") << u"SENEDIM"_s << u"izin"_s;
    QTest::newRow("EMRUHAVALE") << u"EMRUHAVALE"_s << u"sine"_s;
    QTest::newRow("ODEYECEGIM") << u"ODEYECEGIM"_s << u"miz"_s;
    QTest::newRow("BEDEL") << u"BEDEL"_s << u"malen"_s;
    QTest::newRow("KABUL") << u"KABUL"_s << u"z"_s;
}

void TestSenetAyarlari::emptyChoiceStoresEmptyValue()
{
    QFETCH(QString, column);
    QFETCH(QString, stored);
    SettingsTabFixture fixture;
    // Column and value come from the data row, so each drop-down starts on a stored, non-empty
    // choice.
    fixture.storeCommitted(u"UPDATE SENET_AYAR SET %1 = '%2'"_s.arg(column, stored));
    fixture.showSettings();
    QComboBox *combo = fixture.combo(column);
    QCOMPARE(combo->currentText(), stored);

    // The last entry is the empty one.
    combo->setCurrentIndex(combo->count() - 1);
    QCOMPARE(fixture.flags.Ayar_Degisti(), 1);
    QTest::mouseClick(fixture.tab->saveButton(), Qt::LeftButton);

    // isEmpty on the text accepts either NULL or an empty string.
    QVERIFY(fixture.committed(column).toString().isEmpty());
    fixture.tabs->setCurrentIndex(2);
    // Showing the tab again reads the stored empty value back onto the last entry.
    QCOMPARE(combo->currentIndex(), combo->count() - 1);
}

void TestSenetAyarlari::firstSaveCreatesTheMissingRow()
{
    SettingsTabFixture fixture;
    // With the row deleted, showing the tab starts an Insert.
    fixture.storeCommitted(u"DELETE FROM SENET_AYAR"_s);
    fixture.showSettings();
    QCOMPARE(fixture.settings().state(), fb::Dataset::State::Insert);

    QTest::keyClicks(fixture.line(u"FIRMA"_s), u"ILK FIRMA"_s);
    QTest::mouseClick(fixture.tab->saveButton(), Qt::LeftButton);

    // Save creates exactly one row, and that row has an ID.
    QCOMPARE(fixture.company.committedCount(u"SENET_AYAR"_s), 1);
    QCOMPARE(fixture.committed(u"FIRMA"_s).toString(), u"ILK FIRMA"_s);
    QVERIFY(!fixture.committed(u"ID"_s).isNull());
}

void TestSenetAyarlari::failedSaveKeepsFlagAndTab()
{
    SettingsTabFixture fixture;
    ScopedMessageResponder responder;
    fixture.showSettings();
    // Longer than the column allows: the database refuses the row.
    fixture.tab->editCycle()->setText(u"SENEDIM"_s, QString(40, u'x'));

    QTest::mouseClick(fixture.tab->saveButton(), Qt::LeftButton);

    // The failure shows one Critical message and changes nothing else: the flag stays 1, the tab
    // stays at 2, the row stays in edit and the committed SENEDIM stays NULL.
    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(responder.requests().constFirst().icon, QMessageBox::Critical);
    QCOMPARE(fixture.flags.Ayar_Degisti(), 1);
    QCOMPARE(fixture.tabs->currentIndex(), 2);
    QVERIFY(isEditing(fixture.settings()));
    QVERIFY(fixture.committed(u"SENEDIM"_s).isNull());
}

void TestSenetAyarlari::noteFormShowsWhatIsStored_data()
{
    QTest::addColumn<QString>("stored"); // SQL literal
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("named");
    // NULL and an empty string both show the first entry with a form picture that is not named;
    // only 'NAMA' shows the second entry.
    QTest::newRow("never chosen") << u"NULL"_s << u"Emre yazılı"_s << false;
    QTest::newRow("empty") << u"''"_s << u"Emre yazılı"_s << false;
    QTest::newRow("named") << u"'NAMA'"_s << u"Nama yazılı"_s << true;
}

void TestSenetAyarlari::noteFormShowsWhatIsStored()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(bool, named);
    SettingsTabFixture fixture;
    fixture.storeCommitted(u"UPDATE SENET_AYAR SET SENET_SEKLI = "_s + stored);

    fixture.showSettings();

    SenetSekliChoice *choice = fixture.tab->senetSekliChoice();
    QCOMPARE(choice->count(), 2);
    QCOMPARE(choice->itemText(0), u"Emre yazılı"_s);
    QCOMPARE(choice->itemText(1), u"Nama yazılı"_s);
    QCOMPARE(choice->currentText(), shown);
    QCOMPARE(fixture.tab->formPicture()->isNamed(), named);
    QCOMPARE(fixture.flags.Ayar_Degisti(), 0);
}

// How a noteFormTakesPartInTheEditCycle row ends the edit: with Save, with Vazgeç, or by leaving
// through the tab bar and answering Yes or No.
enum class Ending { Save, Vazgec, LeaveYes, LeaveNo };

void TestSenetAyarlari::noteFormTakesPartInTheEditCycle_data()
{
    QTest::addColumn<QString>("stored"); // SQL literal
    QTest::addColumn<int>("key");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QString>("expected"); // empty: NULL
    QTest::addColumn<QString>("shown");
    // From NULL, Down selects Nama yazılı, which is stored as NAMA. From NAMA, Up selects Emre
    // yazılı, which is stored as NULL, not as an empty string.
    QTest::newRow("named, saved") << u"NULL"_s << int(Qt::Key_Down) << Ending::Save << u"NAMA"_s
                                  << u"Nama yazılı"_s;
    QTest::newRow("named, Vazgeç") << u"NULL"_s << int(Qt::Key_Down) << Ending::Vazgec << QString()
                                   << u"Emre yazılı"_s;
    QTest::newRow("named, tab left, No") << u"NULL"_s << int(Qt::Key_Down) << Ending::LeaveNo << QString()
                                         << u"Emre yazılı"_s;
    QTest::newRow("named, tab left, Yes") << u"NULL"_s << int(Qt::Key_Down) << Ending::LeaveYes << u"NAMA"_s
                                          << u"Nama yazılı"_s;
    QTest::newRow("back to order, saved") << u"'NAMA'"_s << int(Qt::Key_Up) << Ending::Save << QString()
                                          << u"Emre yazılı"_s;
    QTest::newRow("back to order, tab left, No") << u"'NAMA'"_s << int(Qt::Key_Up) << Ending::LeaveNo << u"NAMA"_s
                                                 << u"Nama yazılı"_s;
}

void TestSenetAyarlari::noteFormTakesPartInTheEditCycle()
{
    QFETCH(QString, stored);
    QFETCH(int, key);
    QFETCH(Ending, ending);
    QFETCH(QString, expected);
    QFETCH(QString, shown);
    SettingsTabFixture fixture;
    fixture.storeCommitted(u"UPDATE SENET_AYAR SET SENET_SEKLI = "_s + stored);
    // Only LeaveYes answers Yes; the other endings either ask nothing or get No.
    const QMessageBox::StandardButton answer = ending == Ending::LeaveYes ? QMessageBox::Yes : QMessageBox::No;
    ScopedMessageResponder responder(answer);
    fixture.showSettings();

    // From the first setting Enter walks to the choice, which the arrow keys change.
    SenetSekliChoice *choice = fixture.tab->senetSekliChoice();
    // Seven Returns from SENEDIM reach the choice, the same walk as in
    // enterWalksTheEditorsAndStopsOnSave.
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), choice);
    const QString before = choice->currentText();
    QTest::keyClick(choice, Qt::Key(key));
    QVERIFY(choice->currentText() != before);
    // The form picture follows the choice at once, before any save, and the change raises the
    // flag.
    QCOMPARE(fixture.tab->formPicture()->isNamed(), choice->isNamedChosen());
    QCOMPARE(fixture.flags.Ayar_Degisti(), 1);

    switch (ending) {
    case Ending::Save:
        QTest::mouseClick(fixture.tab->saveButton(), Qt::LeftButton);
        break;
    case Ending::Vazgec:
        QTest::mouseClick(fixture.tab->cancelButton(), Qt::LeftButton);
        break;
    case Ending::LeaveYes:
    case Ending::LeaveNo:
        fixture.clickTab(1);
        QTRY_COMPARE(responder.requests().size(), 1);
        QCOMPARE(responder.requests().constFirst().text, leaveQuestion);
        break;
    }
    // Save and Vazgeç end the edit without a question.
    if (ending == Ending::Save || ending == Ending::Vazgec)
        QVERIFY(responder.requests().isEmpty());

    const QVariant committed = fixture.committed(u"SENET_SEKLI"_s);
    // An empty expected value stands for NULL.
    if (expected.isEmpty())
        QVERIFY2(committed.isNull(), qPrintable(committed.toString()));
    else
        QCOMPARE(committed.toString(), expected);
    // Every ending clears the flag and shows the first tab.
    QCOMPARE(fixture.flags.Ayar_Degisti(), 0);
    QCOMPARE(fixture.tabs->currentIndex(), 0);

    // Showing the settings again reads the row as stored.
    fixture.clickTab(2);
    QCOMPARE(choice->currentText(), shown);
    // The form picture agrees again with the stored value, as judged by SenetSekliChoice::isNamed.
    QCOMPARE(fixture.tab->formPicture()->isNamed(), SenetSekliChoice::isNamed(expected));
}

QTEST_MAIN(TestSenetAyarlari)
#include "tst_senetayarlari.moc"
