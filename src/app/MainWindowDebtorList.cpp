#include "MainWindowDebtorList.h"

#include "MainWindowIcons.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridExportCommand.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Band = DataGridColumn::Band;

DataGridColumn column(const QString &caption, const QString &field, Band band, int width)
{
    return {{caption, field, {}}, band, false, width, true, {}};
}

QList<DataGridColumn> debtorColumns()
{
    return {
        DataGridColumn::constantPicture(MainWindowIcons::icon({u"avatar-default"_s, u"user-identity"_s},
                                                              QStyle::SP_FileDialogInfoView),
                                        Band::Left),
        column(u"Borçlu Adı"_s, u"BORCLU"_s, Band::Left, 180),
        column(u"Kefil Adı"_s, u"KEFIL"_s, Band::Middle, 160),
        column(u"Özel Kod"_s, u"OZEL_KOD"_s, Band::Middle, 80),
        column(u"T.C. No"_s, u"TC_NO"_s, Band::Middle, 100),
        column(u"Adres"_s, u"ADRES_1"_s, Band::Middle, 180),
        column(u"Adres Devamı"_s, u"ADRES_2"_s, Band::Middle, 140),
        column(u"Vergi Dairesi"_s, u"VERGI_DAIRESI"_s, Band::Middle, 110),
        column(u"Vergi No"_s, u"VERGI_NO"_s, Band::Middle, 90),
        column(u"Ek Bilgi 1"_s, u"EK_BILGI_1"_s, Band::Middle, 100),
        column(u"Ek Bilgi 2"_s, u"EK_BILGI_2"_s, Band::Middle, 100),
        column(u"Ek Bilgi 3"_s, u"EK_BILGI_3"_s, Band::Middle, 100),
        column(u"Ek Bilgi 4"_s, u"EK_BILGI_4"_s, Band::Right, 100),
        column(u"Telefon 1"_s, u"TELEFON_1"_s, Band::Right, 105),
        column(u"Telefon 2"_s, u"TELEFON_2"_s, Band::Right, 105),
    };
}

} // namespace

MainWindowDebtorList::MainWindowDebtorList(fb::DataSource *debtors, QWidget *parent)
    : QWidget(parent)
    , m_grid(new DataGrid(debtors, debtorColumns(), this))
{
    m_grid->setObjectName(u"debtorList"_s);
    m_grid->setFilterPrompt(u"Arama ve Filtreleme için tıklayınız ..."_s);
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
    connect(excel, &QPushButton::clicked, this, [this] { DataGridExportCommand::run(this, *m_grid, *m_saveDialog); });
    layout->addWidget(excel);
    return strip;
}
