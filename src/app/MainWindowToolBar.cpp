/*
 * Builds the main window's fixed tool bar from the shared command map. Plain commands are added as
 * the map's own actions, so the bar, the menu bar and the shortcuts reach the same handlers.
 * "İşlemler", "Senet Yazdır" and "Rapor" become drop-down buttons carrying menus the map builds. A
 * caption-keyed picture table supplies an icon only where an action has none yet.
 */
#include "MainWindowToolBar.h"

#include "CommandMap.h"
#include "MainWindowIcons.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QSizePolicy>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

QIcon iconOf(const QString &caption)
{
    static const MainWindowIcons::PictureTable pictures = {
        {u"Kayıt Ekle"_s, {{u"list-add"_s, u"document-new"_s}, QStyle::SP_FileDialogNewFolder}},
        {u"Kaydet"_s, {{u"document-save"_s}, QStyle::SP_DialogSaveButton}},
        {u"Vazgeç"_s, {{u"edit-undo"_s}, QStyle::SP_DialogCancelButton}},
        {u"Kayıt Değiştir"_s, {{u"document-edit"_s, u"document-properties"_s}, QStyle::SP_FileDialogDetailedView}},
        {u"Kayıt Sil"_s, {{u"edit-delete"_s}, QStyle::SP_TrashIcon}},
        {u"İşlemler"_s, {{u"system-run"_s}, QStyle::SP_FileDialogListView}},
        {u"Ortalama Vade Hesapla"_s, {{u"x-office-calendar"_s, u"accessories-calculator"_s}, QStyle::SP_ComputerIcon}},
        {u"Uyarılar"_s, {{u"appointment-soon"_s, u"dialog-warning"_s}, QStyle::SP_MessageBoxWarning}},
        {u"Senet Yazdır"_s, {{u"document-print"_s}, QStyle::SP_FileIcon}},
        {u"Rapor"_s, {{u"document-print-preview"_s, u"x-office-document"_s}, QStyle::SP_FileDialogContentsView}},
        {u"Programdan Çıkış"_s, {{u"application-exit"_s, u"system-log-out"_s}, QStyle::SP_DialogCloseButton}},
    };
    return MainWindowIcons::iconOf(pictures, caption);
}

} // namespace

MainWindowToolBar::MainWindowToolBar(const CommandMap &commands, QWidget *parent)
    : QToolBar(parent)
{
    setObjectName(u"mainToolBar"_s);
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Along with the blocked context menu, this keeps the bar from being hidden by its toggle
    // entry wherever that entry is listed.
    toggleViewAction()->setEnabled(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Must come before the add calls below, because addDropDown copies iconSize() into each
    // drop-down button.
    setIconSize(QSize(32, 32));

    addCommand(commands, u"Kayıt Ekle"_s);
    addCommand(commands, u"Kaydet"_s);
    addCommand(commands, u"Vazgeç"_s);
    addSeparator();
    addCommand(commands, u"Kayıt Değiştir"_s);
    addCommand(commands, u"Kayıt Sil"_s);
    addSeparator();
    addDropDown(commands, u"İşlemler"_s);
    addSeparator();
    addCommand(commands, u"Ortalama Vade Hesapla"_s);
    addCommand(commands, u"Uyarılar"_s);
    addSeparator();
    addDropDown(commands, u"Senet Yazdır"_s);
    addDropDown(commands, u"Rapor"_s);
    addSeparator();
    // The expanding filler takes all spare width, so the exit command that follows is pushed to
    // the bar's right end.
    auto *spring = new QWidget(this);
    spring->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(spring);
    addCommand(commands, u"Programdan Çıkış"_s);
}

void MainWindowToolBar::addCommand(const CommandMap &commands, const QString &caption)
{
    // The action is used unchecked, so the caption must be one the map knows. An icon set here
    // stays on the shared action and shows wherever else that action appears.
    QAction *command = commands.action(caption);
    if (command->icon().isNull())
        command->setIcon(iconOf(caption));
    addAction(command);
}

void MainWindowToolBar::addDropDown(const CommandMap &commands, const QString &menuTitle)
{
    // A drop-down is a plain widget rather than an action, so it sets its own style and icon size
    // to match the other buttons.
    auto *button = new QToolButton(this);
    button->setObjectName(menuTitle);
    button->setText(menuTitle);
    button->setIcon(iconOf(menuTitle));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(iconSize());
    button->setAutoRaise(true);
    // The arrow drops the menu below the button; the body opens the same menu
    // where the mouse is.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setMenu(commands.createMenu(menuTitle, button));
    // With MenuButtonPopup the body click emits clicked rather than opening the menu, so this
    // connection is what makes the body open the menu at the pointer.
    connect(button, &QToolButton::clicked, button, [button] { button->menu()->popup(QCursor::pos()); });
    addWidget(button);
}
