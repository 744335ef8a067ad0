/*
 * Builds the notes page: a splitter with a notes panel on the left and a collections panel on the
 * right. Each panel is a light green button strip above a DataGrid over Ds_Senet_Tutar or
 * Ds_Senet_Tahsilat. Buttons, menus and right-click menus do no work of their own; they forward to
 * QAction objects from the CommandMap. A CollectionBalance built last is handed both grids, and
 * the select-all checkbox reports through selectAllForPrintToggled.
 */
#include "MainWindowNotesPage.h"

#include "CommandMap.h"
#include "MainWindowIcons.h"
#include "data/TFrm_DataModule.h"
#include "register/CollectionBalance.h"
#include "settings/RegionalFormat.h"
#include "ui/ButtonStrip.h"
#include "ui/RightCheck.h"
#include "ui/grid/DataGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Band = DataGridColumn::Band;
using Footer = DataGridFooterItem;

// Computed once at static initialisation, so the amount columns of both grids share one pattern.
const QString amountPattern = RegionalFormat::amountPattern.toString();

DataGridColumn column(const QString &caption, const QString &field, Band band, int width,
                      const QString &pattern = {})
{
    // Only the caption, field, pattern, band and width vary between the columns made here; the
    // other members take the same values for all of them.
    return {{caption, field, pattern}, band, false, width, true, {}};
}

DataGridColumn hiddenColumn(const QString &caption, const QString &field, Band band)
{
    // Width 0 and the hidden flag keep the field in the grid without showing it, so columnOf still
    // finds it, for example to sort on ID.
    DataGridColumn hidden = column(caption, field, band, 0);
    hidden.hidden = true;
    return hidden;
}

// The paid column tells paid notes (1) from open ones (0) at a glance.
QHash<QString, QIcon> paidPictures()
{
    // The keys are the text form of the ODENDI value, so a value other than 0 or 1 has no entry in
    // this table.
    return {{u"0"_s, MainWindowIcons::icon({u"appointment-soon"_s, u"appointment-soon-symbolic"_s},
                                            QStyle::SP_MessageBoxWarning)},
            {u"1"_s, MainWindowIcons::icon({u"emblem-ok"_s, u"emblem-ok-symbolic"_s, u"checkbox-checked-symbolic"_s},
                                            QStyle::SP_DialogApplyButton)}};
}

QIcon collectionPicture()
{
    return MainWindowIcons::icon({u"wallet-open"_s, u"x-office-document"_s, u"document-open-recent"_s},
                                 QStyle::SP_FileIcon);
}

// A button strip in the light green of the register's panels.
QWidget *buttonStrip(QWidget *parent)
{
    return new ButtonStrip(QColor(0xdf, 0xf2, 0xd8), parent);
}

QToolButton *stripButton(QWidget *strip, const QString &caption)
{
    auto *button = new QToolButton(strip);
    button->setText(caption);
    button->setAutoRaise(true);
    button->setMinimumWidth(64);
    // The object name is the caption with its line break turned into a space, so Senet, line
    // break, Ekle gives the name Senet Ekle.
    button->setObjectName(QString(caption).replace(u'\n', u' '));
    return button;
}

// A strip button with a caption of its own (often in two lines) that runs
// `command` and can be pressed only while the command can.
QToolButton *commandButton(QWidget *strip, QLayout *layout, const QString &caption, const CommandMap &commands,
                           const QString &command)
{
    // The command must exist in the map, because the action is used below without a null check.
    QAction *action = commands.action(command);
    QToolButton *button = stripButton(strip, caption);
    // The initial state is copied once, and the enabledChanged connection keeps the button in step
    // afterwards; both are needed, because the signal reports only later changes.
    button->setEnabled(action->isEnabled());
    RightCheck::present(button, commands.allows(command));
    QObject::connect(action, &QAction::enabledChanged, button, &QToolButton::setEnabled);
    // A click triggers the map's own QAction, so the command runs through the same path as from a
    // menu.
    QObject::connect(button, &QToolButton::clicked, action, &QAction::trigger);
    layout->addWidget(button);
    return button;
}

QToolButton *menuButton(QWidget *strip, QLayout *layout, const QString &caption, QMenu *menu)
{
    QToolButton *button = stripButton(strip, caption);
    button->setMenu(menu);
    // InstantPopup opens the menu on any press, since these buttons carry no action of their own.
    button->setPopupMode(QToolButton::InstantPopup);
    layout->addWidget(button);
    return button;
}

QMenu *commandMenu(const CommandMap &commands, const QStringList &captions, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setToolTipsVisible(true); // a refused command says why
    for (const QString &caption : captions)
        menu->addAction(commands.action(caption));
    return menu;
}

// Right-clicking anywhere in the grid's bands opens `menu` there.
void attachContextMenu(DataGrid *grid, QMenu *menu)
{
    for (const Band band : {Band::Left, Band::Middle, Band::Right}) {
        // A grid may have no view for a band, and such a band is skipped.
        QTableView *view = grid->bandView(band);
        if (!view)
            continue;
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(view, &QWidget::customContextMenuRequested, menu, [view, menu](const QPoint &at) {
            // The request gives a point in viewport coordinates, which popup needs in global
            // screen coordinates.
            menu->popup(view->viewport()->mapToGlobal(at));
        });
    }
}

} // namespace

MainWindowNotesPage::MainWindowNotesPage(TFrm_DataModule &data, const CommandMap &commands, QWidget *parent)
    : QWidget(parent)
{
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    // Neither panel can be dragged down to nothing.
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(createNotesPanel(data, commands));
    splitter->addWidget(createCollectionsPanel(data, commands));
    // Only the notes panel takes extra width when the window grows; 700 and 460 are the starting
    // widths in pixels.
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({700, 460});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    // Must come after both panels are built, because it takes the grid pointers that the panel
    // builders assign.
    m_balance = new CollectionBalance(data, m_notes, m_collections, this);
}

void MainWindowNotesPage::focusNotesGrid()
{
    m_notes->bandView(Band::Left)->setFocus();
}

void MainWindowNotesPage::focusCollectionsGrid()
{
    m_collections->bandView(Band::Left)->setFocus();
}

QWidget *MainWindowNotesPage::createNotesPanel(TFrm_DataModule &data, const CommandMap &commands)
{
    auto *panel = new QWidget(this);
    QWidget *strip = buttonStrip(panel);
    QLayout *buttons = strip->layout();
    menuButton(strip, buttons, u"Senet\nEkle"_s,
               commandMenu(commands, {u"Tekli Senet Ekle"_s, u"Sıralı Senet Ekle"_s}, panel));
    commandButton(strip, buttons, u"Senet\nKopyala"_s, commands, u"Senet Kopyala"_s);
    menuButton(strip, buttons, u"Senet\nSil"_s,
               commandMenu(commands, {u"Seçili Senedi Sil"_s, u"Tümünü Sil"_s}, panel));
    commandButton(strip, buttons, u"Senet\nDeğiştir"_s, commands, u"Senet Değiştir"_s);
    menuButton(strip, buttons, u"Senet\nYazdır"_s, commands.createMenu(u"Senet Yazdır"_s, panel));
    auto *row = static_cast<QHBoxLayout *>(buttons);
    // The stretch pushes the paid buttons and the checkbox to the right end of the strip.
    row->addStretch(1);
    auto *paidColumn = new QVBoxLayout;
    auto *paidButtons = new QHBoxLayout;
    commandButton(strip, paidButtons, u"Ödendi"_s, commands, u"Ödendi"_s);
    commandButton(strip, paidButtons, u"Ödenmedi"_s, commands, u"Ödenmedi"_s);
    paidColumn->addLayout(paidButtons);
    m_selectAllForPrint = new QCheckBox(u"Yazdır : Tümünü Seç/Bırak"_s, strip);
    // Toggling only emits selectAllForPrintToggled; what happens to the Yazdır boxes is left to
    // receivers of that signal.
    connect(m_selectAllForPrint, &QCheckBox::toggled, this, &MainWindowNotesPage::selectAllForPrintToggled);
    paidColumn->addWidget(m_selectAllForPrint);
    row->addLayout(paidColumn);

    // Column order fixes the indexes that columnOf returns and that the footer uses. ID, Yazdır
    // and Takip No form the left band; the dates and currency form the middle band; amount, notes
    // and the paid picture form the right band.
    m_notes = new DataGrid(&data.Ds_Senet_Tutar,
                           {hiddenColumn(u"ID"_s, u"ID"_s, Band::Left),
                            DataGridColumn::checkBox(u"Yazdır"_s, u"YAZDIR"_s, Band::Left, 58),
                            column(u"Takip No"_s, u"TAKIP_NO"_s, Band::Left, 80),
                            hiddenColumn(u"Senet No"_s, u"SENET_NO"_s, Band::Middle),
                            column(u"Tarih"_s, u"KAYIT_TARIHI"_s, Band::Middle, 85),
                            column(u"Vade Tarihi"_s, u"VADE_TARIHI"_s, Band::Middle, 95),
                            column(u"Para Birimi"_s, u"PARA_BIRIMI"_s, Band::Middle, 90),
                            column(u"Tutar"_s, u"TUTAR"_s, Band::Right, 100, amountPattern),
                            DataGridColumn::memo(u"Notlar"_s, u"NOTLAR"_s, Band::Right, 84),
                            DataGridColumn::pictureByValue(u" "_s, u"ODENDI"_s, paidPictures(), Band::Right)},
                           panel);
    m_notes->setObjectName(u"notesGrid"_s);
    m_notes->setFilterRowVisible(false);
    m_notes->setColumnAutoWidth(true);
    // Sorting on the hidden ID column keeps the notes in ID order rather than in the order of any
    // visible column.
    m_notes->sortBy(m_notes->columnOf(u"ID"_s));
    // The Count item shows the row count under Takip No with a Kayıt : prefix, and the Tutar sum
    // uses a two-decimal pattern.
    m_notes->setFooterItems({{Footer::Kind::Count, m_notes->columnOf(u"TAKIP_NO"_s), u"Kayıt :,0"_s},
                             {Footer::Kind::Sum, -1, {}},
                             {Footer::Kind::Sum, m_notes->columnOf(u"TUTAR"_s), u",0.00"_s},
                             {Footer::Kind::Sum, -1, {}},
                             {Footer::Kind::Sum, -1, {}},
                             {Footer::Kind::Sum, -1, {}},
                             {Footer::Kind::Sum, -1, {}}});
    // Right clicks in any band of the notes grid open the map's Notes context menu, owned by the
    // panel.
    attachContextMenu(m_notes, commands.createContextMenu(CommandMap::ContextMenu::Notes, panel));

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip);
    layout->addWidget(m_notes, 1);
    return panel;
}

QWidget *MainWindowNotesPage::createCollectionsPanel(TFrm_DataModule &data, const CommandMap &commands)
{
    auto *panel = new QWidget(this);
    QWidget *strip = buttonStrip(panel);
    QLayout *buttons = strip->layout();
    commandButton(strip, buttons, u"Tahsilat\nEkle"_s, commands, u"Tahsilat Ekle"_s);
    commandButton(strip, buttons, u"Tahsilat\nSil"_s, commands, u"Tahsilat Sil"_s);
    commandButton(strip, buttons, u"Tahsilat\nDeğiştir"_s, commands, u"Tahsilat Değiştir"_s);
    static_cast<QHBoxLayout *>(buttons)->addStretch(1);

    // The collections grid starts with a fixed picture column, then two hidden columns (the second
    // with no caption or field), before Tahsilat No.
    m_collections = new DataGrid(&data.Ds_Senet_Tahsilat,
                                 {DataGridColumn::constantPicture(collectionPicture(), Band::Left),
                                  hiddenColumn(u"ID"_s, u"ID"_s, Band::Left),
                                  hiddenColumn(QString(), QString(), Band::Left),
                                  column(u"Tahsilat No"_s, u"TAHSILAT_NO"_s, Band::Left, 84),
                                  column(u"Tarih"_s, u"TARIH"_s, Band::Middle, 84),
                                  column(u"Para Birimi"_s, u"PARA_BIRIMI"_s, Band::Middle, 74),
                                  column(u"Tutar"_s, u"TUTAR"_s, Band::Right, 90, amountPattern),
                                  DataGridColumn::memo(u"Notlar"_s, u"NOTLAR"_s, Band::Right, 80)},
                                 panel);
    m_collections->setObjectName(u"collectionsGrid"_s);
    m_collections->setFilterRowVisible(false);
    m_collections->sortBy(m_collections->columnOf(u"ID"_s));
    m_collections->setFooterItems({{Footer::Kind::Count, 2, u",0"_s},
                                   {Footer::Kind::Text, m_collections->columnOf(u"TARIH"_s), {}},
                                   {Footer::Kind::Sum, m_collections->columnOf(u"TUTAR"_s), u",0.00"_s},
                                   {Footer::Kind::Text, m_collections->columnOf(u"TAHSILAT_NO"_s), {}},
                                   {Footer::Kind::Sum, -1, {}},
                                   {Footer::Kind::Sum, -1, {}},
                                   {Footer::Kind::Sum, -1, {}}});
    // Index 3 is the fourth footer item, the Text item under Tahsilat No, which is also the fourth
    // column. Either way, the label Bakiye : appears under Tahsilat No.
    m_collections->setFooterText(3, u"Bakiye :"_s);
    // The Collections context menu is attached to every band view the grid has.
    attachContextMenu(m_collections, commands.createContextMenu(CommandMap::ContextMenu::Collections, panel));

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip);
    layout->addWidget(m_collections, 1);
    return panel;
}
