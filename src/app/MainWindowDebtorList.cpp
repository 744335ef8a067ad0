/*
 * Builds the debtor list tab: a DataGrid over the given debtor source, with its search, sort and
 * row-count footer tied to the BORCLU name column, under a header strip with the title and two
 * buttons. The export button goes through the save-dialog pointer, which points at the tab's own
 * dialog until shareSaveDialog replaces it.
 */
#include "MainWindowDebtorList.h"

#include "MainWindowIcons.h"
#include "lists/DebtorListColumns.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridExportCommand.h"
#include "data/SessionRights.h"
#include "ui/RightCheck.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MainWindowDebtorList::MainWindowDebtorList(fb::DataSource *debtors, QWidget *parent)
    : QWidget(parent)
    , m_grid(new DataGrid(debtors,
                          DebtorListColumns::columns(MainWindowIcons::icon(
                              {u"avatar-default"_s, u"user-identity"_s}, QStyle::SP_FileDialogInfoView)),
                          this))
{
    m_grid->setObjectName(u"debtorList"_s);
    m_grid->setFilterPrompt(u"Arama ve Filtreleme için tıklayınız ..."_s);
    // Looked up once, so the footer count, the type-ahead search and the sort all use the same
    // name column.
    const int name = m_grid->columnOf(u"BORCLU"_s);
    m_grid->setFooterItems({{DataGridFooterItem::Kind::Count, name, u",0"_s}});
    m_grid->setSearchColumn(name);
    m_grid->sortBy(name);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createHeader());
    layout->addWidget(m_grid, 1);
}

QWidget *MainWindowDebtorList::createHeader()
{
    auto *strip = new QWidget(this);
    strip->setObjectName(u"debtorListHeader"_s);
    // Without auto-fill, the Window colour set below would not be painted behind the strip.
    strip->setAutoFillBackground(true);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, QColor(0x3b, 0x48, 0x5a));
    palette.setColor(QPalette::WindowText, Qt::white);
    strip->setPalette(palette);

    auto *picture = new QLabel(strip);
    picture->setPixmap(MainWindowIcons::icon({u"x-office-address-book"_s, u"system-users"_s},
                                             QStyle::SP_FileDialogListView)
                           .pixmap(24, 24));
    auto *title = new QLabel(u"SENET BORÇLU LİSTESİ"_s, strip);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    auto *layout = new QHBoxLayout(strip);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(picture);
    layout->addWidget(title);
    layout->addStretch(1);
    // The search of the list comes with its own window.
    auto *search = new QPushButton(u"Kayıt Ara"_s, strip);
    search->setEnabled(false);
    layout->addWidget(search);
    auto *excel = new QPushButton(u"Excel'e Aktar"_s, strip);
    // The right is read through a function, so it can be asked again when the button is pressed
    // and not only when the strip is built.
    const auto mayExport = [] { return SessionRights::allows(UserRights::Right::Incele); };
    RightCheck::present(excel, mayExport());
    connect(excel, &QPushButton::clicked, this, [this, mayExport] {
        // The check at click time uses the rights current then. A refusal leaves the export
        // undone; otherwise the grid is exported through whichever save dialog m_saveDialog points
        // at.
        if (RightCheck::admits(mayExport(), this))
            DataGridExportCommand::run(this, *m_grid, *m_saveDialog);
    });
    layout->addWidget(excel);
    return strip;
}
