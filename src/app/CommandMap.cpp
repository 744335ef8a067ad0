/*
 * Builds every main window command as a QAction from fixed caption tables, and hands out menus,
 * context menus and the menu bar made of those same actions. The constructor walks the menu bar
 * layouts, then the toolbar, panel and unplaced commands, then the context menus, and creates one
 * action per distinct caption; `m_order` keeps that creation order for actions(). Each action
 * starts disabled, with its shortcut and the user's right to it shown. connectCommand then
 * attaches an operation to every synonym of a caption and enables the ones the user's rights
 * allow. Rights are checked again each time an action fires.
 */
#include "CommandMap.h"

#include "CommandRights.h"
#include "data/SessionRights.h"
#include "ui/RightCheck.h"
#include "ui/TypedInput.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

// One menu of the menu bar: its title and its item captions, with `separator` between groups.
struct MenuLayout
{
    QString title;
    QStringList entries;
};

const QList<MenuLayout> &menuLayouts()
{
    // Built once on the first call and shared by every map. These captions are the keys of
    // `m_actions`, of the shortcuts and of CommandRights, and each lookup matches them exactly,
    // spacing included.
    static const QList<MenuLayout> layouts = {
        {u"Dosya"_s,
         {u"Kayıt Ekle"_s, u"Kayıt Değiştir"_s, u"Kayıt Sil"_s, u"|"_s, u"Kaydet"_s, u"Vazgeç"_s, u"|"_s,
          u"Programdan Çıkış"_s}},
        {u"İşlemler"_s,
         {u"Senet Ekle (Tek Senet)"_s, u"Senet Ekle (Sıralı Senet)"_s, u"|"_s, u"Senet Sil"_s,
          u"Senet Sil Tümü"_s, u"|"_s, u"Senet Ödendi"_s, u"Senet Ödenmedi"_s, u"|"_s, u"Tahsilat Ekle"_s,
          u"Tahsilat Sil"_s, u"|"_s, u"Senet Ayarları"_s, u"|"_s, u"Yenile"_s, u"Yeniden Bağlan"_s}},
        {u"Senet Yazdır"_s,
         {u"Senet A4"_s, u"Senet A4 Resimli"_s, u"Senet A4 Üçlü"_s, u"Senet A4 Üçlü Resimli"_s,
          u"Senet A4 (Döviz)"_s, u"Senet A4 Resimli (Döviz)"_s, u"|"_s, u"Senet A5"_s, u"Senet A5 Resimli"_s,
          u"Senet A5 (Döviz)"_s, u"Senet A5  Resimli (Döviz)"_s, u"|"_s, u"Senet Sürekli Form"_s,
          u"Senet Sürekli Form (Döviz)"_s, u"|"_s, u"Senet Matbu"_s, u"Senet Matbu (Döviz)"_s, u"|"_s,
          u"Şablon-1"_s, u"Şablon-2"_s, u"Şablon-3"_s, u"Şablon-4"_s, u"Şablon-5"_s, u"Şablon-6"_s,
          u"Şablon-7"_s, u"Şablon-8"_s, u"Şablon-9"_s, u"|"_s, u"Sözleşme ve Tekli Senet"_s,
          u"Muacceliyet ve Gecikme Faizi Sözleşmesi"_s, u"|"_s, u"Senet Çıktı Tasarla"_s}},
        {u"Rapor"_s,
         {u"Tahsilat Makbuzu"_s, u"Tahsilat Makbuzu (Döviz)"_s, u"|"_s, u"Tahsilat Analiz Raporu"_s,
          u"Ödeme Planı"_s, u"İhtarname"_s, u"Zarf Yazdır"_s, u"İhbar Mektubu"_s, u"|"_s,
          u"Portföy Listesi"_s, u"Vadesi Geçen Senetler"_s, u"Vadesi Gelenler Senetler"_s, u"Günlük Rapor"_s,
          u"Bakiye Listesi"_s, u"|"_s, u"Rapor Çıktı Tasarla"_s}},
        {u"Ayarlar"_s,
         {u"Genel Tanımlar"_s, u"Senet Çıktı Tasarla"_s, u"Rapor Çıktı Tasarla"_s, u"|"_s,
          u"Kullanıcı Tanımları"_s, u"Şirketim"_s, u"|"_s, u"Yedekle"_s, u"Geri Yükle"_s, u"|"_s,
          u"İşlem Geçmişi"_s}},
        {u"Yardım"_s,
         {u"İlk Kullanım Bilgisi"_s, u"|"_s, u"Tavus Yazılım Web Sayfası"_s,
          u"Tavus Yazılım'a E-Mail Gönder"_s, u"|"_s, u"Tavus Yazılım  Hakkında"_s, u"|"_s,
          u"Programın Çalıştığı Klasör"_s}},
    };
    return layouts;
}

// Commands reached only from the toolbar.
const QStringList toolbarOnlyCommands = {u"Ortalama Vade Hesapla"_s, u"Uyarılar"_s};

// Commands reached from a button of the debtor panel.
const QStringList debtorPanelCommands = {u"Borçlu İşlem Geçmişi"_s};

// Commands the window carries without showing them in any place.
const QStringList unplacedCommands = {u"Kimlik Sorgula"_s, u"Eğitim Videosu"_s};

// The grids' context menus, which also name the commands of the panel buttons.
QStringList contextMenuLayout(CommandMap::ContextMenu menu)
{
    // Tahsilat Ekle and Tahsilat Sil also appear in İşlemler; the constructor reuses those actions
    // for them instead of making new ones.
    switch (menu) {
    case CommandMap::ContextMenu::Notes:
        return {u"Tekli Senet Ekle"_s, u"Sıralı Senet Ekle"_s, u"|"_s, u"Senet Kopyala"_s, u"Senet Değiştir"_s,
                u"|"_s, u"Seçili Senedi Sil"_s, u"Tümünü Sil"_s, u"|"_s, u"Ödendi"_s, u"Ödenmedi"_s};
    case CommandMap::ContextMenu::Collections:
        return {u"Tahsilat Ekle"_s, u"Tahsilat Değiştir"_s, u"Tahsilat Sil"_s};
    }
    // Reached only for a value outside the enum, which gives an empty menu.
    return {};
}

// One command shown under different captions in different places.
const QList<QStringList> synonyms = {
    {u"Senet Ekle (Tek Senet)"_s, u"Tekli Senet Ekle"_s},
    {u"Senet Ekle (Sıralı Senet)"_s, u"Sıralı Senet Ekle"_s},
    {u"Senet Sil"_s, u"Seçili Senedi Sil"_s},
    {u"Senet Sil Tümü"_s, u"Tümünü Sil"_s},
    {u"Senet Ödendi"_s, u"Ödendi"_s},
    {u"Senet Ödenmedi"_s, u"Ödenmedi"_s},
};

const QHash<QString, QKeySequence> &shortcuts()
{
    // A caption missing from this table gets an empty QKeySequence from value(), which means no
    // shortcut.
    static const QHash<QString, QKeySequence> keys = {
        {u"Kayıt Ekle"_s, QKeySequence(Qt::Key_F5)},   {u"Kayıt Değiştir"_s, QKeySequence(Qt::Key_F6)},
        {u"Kayıt Sil"_s, QKeySequence(Qt::Key_F7)},    {u"Kaydet"_s, QKeySequence(Qt::Key_F2)},
        {u"Vazgeç"_s, QKeySequence(Qt::Key_F3)},       {u"Programdan Çıkış"_s, QKeySequence(Qt::Key_Escape)},
        {u"Yenile"_s, QKeySequence(Qt::Key_F9)},
    };
    return keys;
}

} // namespace

CommandMap::CommandMap(QObject *parent)
    : QObject(parent)
{
    for (const MenuLayout &layout : menuLayouts()) {
        for (const QString &entry : layout.entries) {
            // Senet Çıktı Tasarla and Rapor Çıktı Tasarla each appear in two menus; the contains
            // check gives each of them one action, which both menus then show.
            if (entry != separator && !m_actions.contains(entry))
                addCommand(entry);
        }
    }
    // These lists share no caption with the menus or with each other, so they need no contains
    // check. A repeated caption would make addCommand replace the hashed action while the first
    // one stays in `m_order`.
    for (const QString &caption : toolbarOnlyCommands + debtorPanelCommands + unplacedCommands)
        addCommand(caption);
    for (const ContextMenu menu : {ContextMenu::Notes, ContextMenu::Collections}) {
        // Tahsilat Ekle and Tahsilat Sil already exist from İşlemler and are reused here. The note
        // entries and Tahsilat Değiştir get new actions, even where an İşlemler synonym names the
        // same command.
        for (const QString &entry : contextMenuLayout(menu)) {
            if (entry != separator && !m_actions.contains(entry))
                addCommand(entry);
        }
    }
}

QStringList CommandMap::menuTitles()
{
    QStringList titles;
    for (const MenuLayout &layout : menuLayouts())
        titles << layout.title;
    return titles;
}

// An unknown title gives an empty list, so createMenu builds an empty menu for it.
QStringList CommandMap::menuEntries(const QString &menuTitle)
{
    for (const MenuLayout &layout : menuLayouts()) {
        if (layout.title == menuTitle)
            return layout.entries;
    }
    return {};
}

QStringList CommandMap::contextMenuEntries(ContextMenu menu)
{
    return contextMenuLayout(menu);
}

QStringList CommandMap::captionsOf(const QString &caption)
{
    // Example: captionsOf("Ödendi") returns {"Senet Ödendi", "Ödendi"}, while a caption in no
    // group, such as "Yenile", returns {"Yenile"}.
    for (const QStringList &captions : synonyms) {
        if (captions.contains(caption))
            return captions;
    }
    return {caption};
}

QAction *CommandMap::action(const QString &caption) const
{
    return m_actions.value(caption);
}

QList<QAction *> CommandMap::actions() const
{
    return m_order;
}

void CommandMap::connectCommand(const QString &caption, std::function<void()> operation, Typing typing)
{
    for (const QString &place : captionsOf(caption)) {
        QAction *command = action(place);
        // Checked only in debug builds; every caption of the group must be one the constructor
        // created.
        Q_ASSERT_X(command, "CommandMap::connectCommand", "no command has this caption");
        // The right is checked again when the action fires, using SessionRights as they stand at
        // that moment. The parent is passed as the widget for RightCheck, and it is null when the
        // parent is not a widget.
        connect(command, &QAction::triggered, this, [this, operation, typing, place] {
            // A key or a caller may reach a command its disabled state
            // should have kept away.
            if (!RightCheck::admits(allows(place), qobject_cast<QWidget *>(parent())))
                return;
            // Drop forgets the value being typed and always runs the operation; Take runs it only
            // when TypedInput::take() succeeds.
            if (typing == Typing::Drop)
                TypedInput::drop();
            else if (!TypedInput::take())
                return;
            operation();
        });
        // The enabled state is set once here from the rights current now; a later change of rights
        // does not update it.
        command->setEnabled(allows(place));
    }
}

bool CommandMap::allows(const QString &caption) const
{
    return CommandRights::allows(SessionRights::current(), caption);
}

QMenu *CommandMap::createMenu(const QString &menuTitle, QWidget *parent) const
{
    auto *menu = new QMenu(menuTitle, parent);
    menu->setToolTipsVisible(true); // a refused command says why
    // Every entry is a caption the constructor made an action for, so addAction never gets a null.
    for (const QString &entry : menuEntries(menuTitle)) {
        if (entry == separator)
            menu->addSeparator();
        else
            menu->addAction(action(entry));
    }
    // The menu belongs to `parent`. Each call builds a new menu over the same actions, so enabling
    // an action shows in every menu that holds it.
    return menu;
}

QMenu *CommandMap::createContextMenu(ContextMenu menu, QWidget *parent) const
{
    // A popup with no title, owned by `parent`, built from the same shared actions as the menu
    // bar.
    auto *popup = new QMenu(parent);
    popup->setToolTipsVisible(true);
    for (const QString &entry : contextMenuEntries(menu)) {
        if (entry == separator)
            popup->addSeparator();
        else
            popup->addAction(action(entry));
    }
    return popup;
}

void CommandMap::fillMenuBar(QMenuBar *menuBar) const
{
    for (const QString &title : menuTitles())
        menuBar->addMenu(createMenu(title, menuBar));
}

QAction *CommandMap::addCommand(const QString &caption)
{
    // Owned by the map, so every action lives as long as the map does.
    auto *command = new QAction(caption, this);
    command->setShortcut(shortcuts().value(caption));
    // Stays disabled until connectCommand, whatever the user's rights are.
    command->setEnabled(false);
    // Given the user's right to the caption as it stands when the map is built.
    RightCheck::present(command, allows(caption));
    m_actions.insert(caption, command);
    // `m_order` keeps creation order for actions(); `m_actions` only finds an action by its
    // caption.
    m_order << command;
    return command;
}
