/*
 * Gives the main window's tab widgets their look. apply sets an 18-pixel icon size and a 30-pixel
 * minimum tab bar height, then gives each tab the picture found under its visible title. That
 * lookup goes through the picture table helper shared with the tool bar.
 */
#include "MainWindowTabLook.h"

#include "MainWindowIcons.h"

#include <QTabBar>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {

QIcon pictureOf(const QString &title)
{
    // Keys must match the tab titles exactly as createUpperTabs and createLowerTabs add them, down
    // to the two spaces in "Senet Borçlu  Listesi". Each entry holds theme icon names and a
    // standard style picture.
    static const MainWindowIcons::PictureTable pictures = {
        {u"Senet Bilgileri"_s, {{u"x-office-document"_s, u"text-x-generic"_s}, QStyle::SP_FileIcon}},
        {u"Sık Kullanılan Borçlu Bilgileri"_s,
         {{u"x-office-address-book"_s, u"system-users"_s}, QStyle::SP_DirHomeIcon}},
        {u"Senet Ayarları"_s, {{u"preferences-system"_s, u"document-properties"_s}, QStyle::SP_FileDialogInfoView}},
        {u"Senet Borçlu  Listesi"_s, {{u"view-list-details"_s, u"x-office-spreadsheet"_s}, QStyle::SP_FileDialogDetailedView}},
        {u"Vadesi Gelenler Senetler"_s, {{u"appointment-soon"_s, u"x-office-calendar"_s}, QStyle::SP_MessageBoxWarning}},
        {u"Senetlerin Tümü"_s, {{u"view-list-text"_s, u"folder-documents"_s}, QStyle::SP_FileDialogListView}},
    };
    return MainWindowIcons::iconOf(pictures, title);
}

// With pictures of this size the tabs stand 30 pixels high.
constexpr int kPictureSize = 18;

} // namespace

void MainWindowTabLook::apply(QTabWidget *tabs)
{
    tabs->setIconSize(QSize(kPictureSize, kPictureSize));
    tabs->tabBar()->setMinimumHeight(30);
    // The title is the only link between a tab and its picture, so a tab renamed without changing
    // the table gets no picture from it.
    for (int index = 0; index < tabs->count(); ++index)
        tabs->setTabIcon(index, pictureOf(tabs->tabText(index)));
}
