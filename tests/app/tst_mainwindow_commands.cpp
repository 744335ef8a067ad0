/*
 * Checks the command set a fresh CommandMap builds, using only its captions, actions and menus.
 * The menu bar titles, each menu and both context menus are compared item by item, with separators
 * written as "|". Other checks cover the seven shortcuts and that a caption shared by several
 * menus is one QAction. Commands stay disabled until connectCommand gives them a handler, and
 * connecting one caption also runs the differently captioned item for the same command elsewhere.
 * Rights withheld through the static SessionRights::grant stop a command even after it is enabled
 * again, and cleanup restores all rights after each test.
 */
#include "app/CommandMap.h"
#include "data/SessionRights.h"
#include "ui/ScopedMessageResponder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A menu as its user sees it: captions in order, "|" for a separator.
QStringList shownEntries(const QMenu *menu)
{
    QStringList entries;
    for (const QAction *item : menu->actions())
        entries << (item->isSeparator() ? u"|"_s : item->text());
    return entries;
}

} // namespace

// Qt Test runs each private slot as a test; every `_data` slot supplies the rows its same-named
// test reads with QFETCH, and the test runs once per row.
class TestCommandMap : public QObject
{
    Q_OBJECT
private slots:
    void menuBarTitles();
    void menuItems_data();
    void menuItems();
    void shortcuts_data();
    void shortcuts();
    void onlyTheEditExitAndRefreshCommandsHaveShortcuts();
    void commandInSeveralMenusIsOneAction();
    void commandIsDisabledUntilConnected();
    void contextMenus_data();
    void contextMenus();
    void connectingOneCaptionConnectsEveryPlace_data();
    void connectingOneCaptionConnectsEveryPlace();
    void refusedCommandRefusesEvenWhenReached_data();
    void refusedCommandRefusesEvenWhenReached();
    void cleanup();
};

void TestCommandMap::cleanup()
{
    // Rights granted through SessionRights outlive the test that granted them; without this reset,
    // refusedCommandRefusesEvenWhenReached would leave the next CommandMap built under reduced
    // rights.
    SessionRights::grant(UserRights::all());
}

void TestCommandMap::menuBarTitles()
{
    CommandMap commands;
    QMenuBar bar;
    // fillMenuBar adds one top-level action per menu, so reading the bar's actions in order gives
    // the titles exactly as a user sees them from left to right.
    commands.fillMenuBar(&bar);
    QStringList titles;
    for (const QAction *menu : bar.actions())
        titles << menu->text();
    const QStringList expected = {u"Dosya"_s, u"İşlemler"_s, u"Senet Yazdır"_s,
                                  u"Rapor"_s, u"Ayarlar"_s,  u"Yardım"_s};
    QCOMPARE(titles, expected);
}

void TestCommandMap::menuItems_data()
{
    // Each row holds a menu title and its full entry list in display order, so adding, moving or
    // renaming an item means editing the matching list here.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("Dosya") << u"Dosya"_s
                           << QStringList{u"Kayıt Ekle"_s, u"Kayıt Değiştir"_s, u"Kayıt Sil"_s, u"|"_s,
                                          u"Kaydet"_s, u"Vazgeç"_s, u"|"_s, u"Programdan Çıkış"_s};
    QTest::newRow("İşlemler") << u"İşlemler"_s
                              << QStringList{u"Senet Ekle (Tek Senet)"_s, u"Senet Ekle (Sıralı Senet)"_s, u"|"_s,
                                             u"Senet Sil"_s, u"Senet Sil Tümü"_s, u"|"_s, u"Senet Ödendi"_s,
                                             u"Senet Ödenmedi"_s, u"|"_s, u"Tahsilat Ekle"_s, u"Tahsilat Sil"_s,
                                             u"|"_s, u"Senet Ayarları"_s, u"|"_s, u"Yenile"_s,
                                             u"Yeniden Bağlan"_s};
    QTest::newRow("Senet Yazdır")
        << u"Senet Yazdır"_s
        << QStringList{u"Senet A4"_s, u"Senet A4 Resimli"_s, u"Senet A4 Üçlü"_s, u"Senet A4 Üçlü Resimli"_s,
                       u"Senet A4 (Döviz)"_s, u"Senet A4 Resimli (Döviz)"_s, u"|"_s, u"Senet A5"_s,
                       u"Senet A5 Resimli"_s, u"Senet A5 (Döviz)"_s, u"Senet A5  Resimli (Döviz)"_s, u"|"_s,
                       u"Senet Sürekli Form"_s, u"Senet Sürekli Form (Döviz)"_s, u"|"_s, u"Senet Matbu"_s,
                       u"Senet Matbu (Döviz)"_s, u"|"_s, u"Şablon-1"_s, u"Şablon-2"_s, u"Şablon-3"_s,
                       u"Şablon-4"_s, u"Şablon-5"_s, u"Şablon-6"_s, u"Şablon-7"_s, u"Şablon-8"_s, u"Şablon-9"_s,
                       u"|"_s, u"Sözleşme ve Tekli Senet"_s, u"Muacceliyet ve Gecikme Faizi Sözleşmesi"_s, u"|"_s,
                       u"Senet Çıktı Tasarla"_s};
    QTest::newRow("Rapor") << u"Rapor"_s
                           << QStringList{u"Tahsilat Makbuzu"_s, u"Tahsilat Makbuzu (Döviz)"_s, u"|"_s,
                                          u"Tahsilat Analiz Raporu"_s, u"Ödeme Planı"_s, u"İhtarname"_s,
                                          u"Zarf Yazdır"_s, u"İhbar Mektubu"_s, u"|"_s, u"Portföy Listesi"_s,
                                          u"Vadesi Geçen Senetler"_s, u"Vadesi Gelenler Senetler"_s,
                                          u"Günlük Rapor"_s, u"Bakiye Listesi"_s, u"|"_s, u"Rapor Çıktı Tasarla"_s};
    QTest::newRow("Ayarlar") << u"Ayarlar"_s
                             << QStringList{u"Genel Tanımlar"_s, u"Senet Çıktı Tasarla"_s, u"Rapor Çıktı Tasarla"_s,
                                            u"|"_s, u"Kullanıcı Tanımları"_s, u"Şirketim"_s, u"|"_s,
                                            u"Yedekle"_s, u"Geri Yükle"_s, u"|"_s, u"İşlem Geçmişi"_s};
    QTest::newRow("Yardım") << u"Yardım"_s
                            << QStringList{u"İlk Kullanım Bilgisi"_s, u"|"_s, u"Tavus Yazılım Web Sayfası"_s,
                                           u"Tavus Yazılım'a E-Mail Gönder"_s, u"|"_s, u"Tavus Yazılım  Hakkında"_s,
                                           u"|"_s, u"Programın Çalıştığı Klasör"_s};
}

void TestCommandMap::menuItems()
{
    QFETCH(QString, title);
    QFETCH(QStringList, entries);
    CommandMap commands;
    // createMenu is given no parent, so the test owns the returned menu and unique_ptr deletes it
    // when the row ends.
    std::unique_ptr<QMenu> menu(commands.createMenu(title, nullptr));
    QCOMPARE(menu->title(), title);
    QCOMPARE(shownEntries(menu.get()), entries);
}

void TestCommandMap::shortcuts_data()
{
    // These seven rows are the only captions expected to carry a key;
    // onlyTheEditExitAndRefreshCommandsHaveShortcuts counts them as 7, so a new shortcut must be
    // added to both places.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("Kayıt Ekle") << u"Kayıt Ekle"_s << QKeySequence(Qt::Key_F5);
    QTest::newRow("Kayıt Değiştir") << u"Kayıt Değiştir"_s << QKeySequence(Qt::Key_F6);
    QTest::newRow("Kayıt Sil") << u"Kayıt Sil"_s << QKeySequence(Qt::Key_F7);
    QTest::newRow("Kaydet") << u"Kaydet"_s << QKeySequence(Qt::Key_F2);
    QTest::newRow("Vazgeç") << u"Vazgeç"_s << QKeySequence(Qt::Key_F3);
    QTest::newRow("Programdan Çıkış") << u"Programdan Çıkış"_s << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Yenile") << u"Yenile"_s << QKeySequence(Qt::Key_F9);
}

void TestCommandMap::shortcuts()
{
    QFETCH(QString, caption);
    QFETCH(QKeySequence, key);
    CommandMap commands;
    QCOMPARE(commands.action(caption)->shortcut(), key);
}

void TestCommandMap::onlyTheEditExitAndRefreshCommandsHaveShortcuts()
{
    CommandMap commands;
    int withShortcut = 0;
    // Any action whose key sequence is not empty counts once, so a duplicate key on another
    // command would also raise the total above 7.
    for (const QAction *command : commands.actions())
        withShortcut += command->shortcut().isEmpty() ? 0 : 1;
    QCOMPARE(withShortcut, 7);
}

void TestCommandMap::commandInSeveralMenusIsOneAction()
{
    CommandMap commands;
    std::unique_ptr<QMenu> notes(commands.createMenu(u"Senet Yazdır"_s, nullptr));
    std::unique_ptr<QMenu> reports(commands.createMenu(u"Rapor"_s, nullptr));
    std::unique_ptr<QMenu> settings(commands.createMenu(u"Ayarlar"_s, nullptr));
    // In "Ayarlar", index 0 is "Genel Tanımlar", 1 is "Senet Çıktı Tasarla" and 2 is "Rapor Çıktı
    // Tasarla". These are the last entries of "Senet Yazdır" and "Rapor", and comparing the
    // pointers proves each is the same QAction in both menus.
    QCOMPARE(notes->actions().last(), settings->actions().at(1));
    QCOMPARE(reports->actions().last(), settings->actions().at(2));
    // The shared action is also what action() returns for the caption, so enabling or connecting
    // it once reaches every menu holding it.
    QCOMPARE(notes->actions().last(), commands.action(u"Senet Çıktı Tasarla"_s));
}

void TestCommandMap::commandIsDisabledUntilConnected()
{
    CommandMap commands;
    // The caption is passed as the failure message so a report names the command that came up
    // enabled.
    for (const QAction *command : commands.actions())
        QVERIFY2(!command->isEnabled(), qPrintable(command->text()));
    QAction *save = commands.action(u"Kaydet"_s);
    int runs = 0;
    // Connecting enables only "Kaydet"; one trigger must call the handler exactly once, and
    // "Vazgeç" staying disabled shows a connection reaches no other command.
    commands.connectCommand(u"Kaydet"_s, [&runs] { ++runs; });
    QVERIFY(save->isEnabled());
    save->trigger();
    QCOMPARE(runs, 1);
    QVERIFY(!commands.action(u"Vazgeç"_s)->isEnabled());
}

void TestCommandMap::contextMenus_data()
{
    QTest::addColumn<CommandMap::ContextMenu>("menu");
    QTest::addColumn<QStringList>("entries");
    // The notes pop-up captions differ from the "İşlemler" menu captions for the same work, e.g.
    // "Tekli Senet Ekle" against "Senet Ekle (Tek Senet)"; connectingOneCaptionConnectsEveryPlace
    // relies on that pairing.
    QTest::newRow("notes") << CommandMap::ContextMenu::Notes
                           << QStringList{u"Tekli Senet Ekle"_s, u"Sıralı Senet Ekle"_s, u"|"_s, u"Senet Kopyala"_s,
                                          u"Senet Değiştir"_s, u"|"_s, u"Seçili Senedi Sil"_s, u"Tümünü Sil"_s,
                                          u"|"_s, u"Ödendi"_s, u"Ödenmedi"_s};
    QTest::newRow("collections") << CommandMap::ContextMenu::Collections
                                 << QStringList{u"Tahsilat Ekle"_s, u"Tahsilat Değiştir"_s, u"Tahsilat Sil"_s};
}

void TestCommandMap::contextMenus()
{
    QFETCH(CommandMap::ContextMenu, menu);
    QFETCH(QStringList, entries);
    CommandMap commands;
    // Context menus are also created without a parent, so the unique_ptr is their only owner.
    std::unique_ptr<QMenu> popup(commands.createContextMenu(menu, nullptr));
    QCOMPARE(shownEntries(popup.get()), entries);
}

void TestCommandMap::connectingOneCaptionConnectsEveryPlace_data()
{
    QTest::addColumn<QString>("connected");
    QTest::addColumn<QString>("place"); // a menu's title, or "notes context" / "collections context"
    QTest::addColumn<QString>("chosen");
    // Each row connects one caption and then looks for a different item in a given place. For
    // example, connecting "Tekli Senet Ekle" must enable and run "Senet Ekle (Tek Senet)" in
    // "İşlemler". The "collection" and "design" rows use one caption in both places, checking that
    // the same caption in another menu is reached too.
    QTest::newRow("menu runs panel's") << u"Tekli Senet Ekle"_s << u"İşlemler"_s << u"Senet Ekle (Tek Senet)"_s;
    QTest::newRow("panel runs menu's") << u"Senet Ekle (Sıralı Senet)"_s << u"notes context"_s
                                       << u"Sıralı Senet Ekle"_s;
    QTest::newRow("delete one") << u"Senet Sil"_s << u"notes context"_s << u"Seçili Senedi Sil"_s;
    QTest::newRow("delete all") << u"Tümünü Sil"_s << u"İşlemler"_s << u"Senet Sil Tümü"_s;
    QTest::newRow("paid") << u"Senet Ödendi"_s << u"notes context"_s << u"Ödendi"_s;
    QTest::newRow("unpaid") << u"Ödenmedi"_s << u"İşlemler"_s << u"Senet Ödenmedi"_s;
    QTest::newRow("collection from the context menu")
        << u"Tahsilat Sil"_s << u"collections context"_s << u"Tahsilat Sil"_s;
    QTest::newRow("collection from the menu") << u"Tahsilat Ekle"_s << u"İşlemler"_s << u"Tahsilat Ekle"_s;
    QTest::newRow("design from settings") << u"Senet Çıktı Tasarla"_s << u"Ayarlar"_s << u"Senet Çıktı Tasarla"_s;
}

// The command is connected under one caption and chosen where a user finds it
// in another place: that place's own item must run it.
void TestCommandMap::connectingOneCaptionConnectsEveryPlace()
{
    QFETCH(QString, connected);
    QFETCH(QString, place);
    QFETCH(QString, chosen);
    CommandMap commands;
    int runs = 0;
    commands.connectCommand(connected, [&runs] { ++runs; });

    std::unique_ptr<QMenu> menu;
    // The two context-menu pseudo titles are handled first, and any other place is taken as a menu
    // bar title.
    if (place == u"notes context"_s)
        menu.reset(commands.createContextMenu(CommandMap::ContextMenu::Notes, nullptr));
    else if (place == u"collections context"_s)
        menu.reset(commands.createContextMenu(CommandMap::ContextMenu::Collections, nullptr));
    else
        menu.reset(commands.createMenu(place, nullptr));
    QAction *item = nullptr;
    // If more than one item shares the caption, the last match is kept; if none matches, item
    // stays null and the check below fails naming the caption looked for.
    for (QAction *action : menu->actions()) {
        if (action->text() == chosen)
            item = action;
    }
    QVERIFY2(item, qPrintable(chosen));
    // Only connectCommand was called, and only under the other caption, so this item being enabled
    // shows the connection reached it too.
    QVERIFY(item->isEnabled());
    item->trigger();
    QCOMPARE(runs, 1);
}

void TestCommandMap::refusedCommandRefusesEvenWhenReached_data()
{
    QTest::addColumn<UserRights::Right>("withheld");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("runs");
    // Each row withholds one right and says whether the caption still runs. "Kayıt Sil" needs SIL
    // but not EKLE, and "Kaydet" and "Programdan Çıkış" still run without EKLE or YONETICI.
    QTest::newRow("delete without SIL") << UserRights::Right::Sil << u"Kayıt Sil"_s << false;
    QTest::newRow("delete without EKLE") << UserRights::Right::Ekle << u"Kayıt Sil"_s << true;
    QTest::newRow("print without INCELE") << UserRights::Right::Incele << u"Senet A4"_s << false;
    QTest::newRow("company without YONETICI") << UserRights::Right::Yonetici << u"Şirketim"_s << false;
    QTest::newRow("save without EKLE") << UserRights::Right::Ekle << u"Kaydet"_s << true;
    QTest::newRow("exit without YONETICI") << UserRights::Right::Yonetici << u"Programdan Çıkış"_s << true;
}

// A place that enables its command again by mistake still cannot run what
// the user has no right to.
void TestCommandMap::refusedCommandRefusesEvenWhenReached()
{
    QFETCH(UserRights::Right, withheld);
    QFETCH(QString, caption);
    QFETCH(bool, runs);
    UserRights rights = UserRights::all();
    rights.set(withheld, false);
    // The rights are granted before the CommandMap is built, and the connected command is expected
    // to come up enabled exactly when it may run.
    SessionRights::grant(rights);
    CommandMap commands;
    int ran = 0;
    commands.connectCommand(caption, [&ran] { ++ran; });
    QAction *command = commands.action(caption);
    QCOMPARE(command->isEnabled(), runs);

    // The responder collects the message requests made while it exists, so the refusal can be read
    // back as data.
    ScopedMessageResponder messages;
    // Forcing the action enabled mimics a place that turns it back on; triggering must then still
    // skip the handler and request exactly one message carrying the refusal text.
    command->setEnabled(true);
    command->trigger();

    QCOMPARE(ran, runs ? 1 : 0);
    QCOMPARE(messages.requests().size(), runs ? 0 : 1);
    if (!runs)
        QCOMPARE(messages.requests().first().text, u"Bu işlem için yetkiniz yok"_s);
}

QTEST_MAIN(TestCommandMap)
#include "tst_mainwindow_commands.moc"
