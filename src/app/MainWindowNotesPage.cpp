#include "MainWindowNotesPage.h"

#include "CommandMap.h"
#include "data/TFrm_DataModule.h"
#include "settings/RegionalFormat.h"
#include "ui/DataGrid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Band = DataGridColumn::Band;
using Footer = DataGridFooterItem;

const QString amountPattern = RegionalFormat::amountPattern.toString();

DataGridColumn column(const QString &caption, const QString &field, Band band, int width,
                      const QString &pattern = {})
{
    return {{caption, field, pattern}, band, false, width, true, {}};
}

DataGridColumn hiddenColumn(const QString &caption, const QString &field, Band band)
{
    DataGridColumn hidden = column(caption, field, band, 0);
    hidden.hidden = true;
    return hidden;
}

// A button strip in the light green of the register's panels. Its buttons
// belong to the note and collection windows; until those are part of the
// program the buttons are shown but cannot be pressed.
QWidget *buttonStrip(QWidget *parent)
{
    auto *strip = new QWidget(parent);
    strip->setAutoFillBackground(true);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, QColor(0xdf, 0xf2, 0xd8));
    strip->setPalette(palette);
    auto *layout = new QHBoxLayout(strip);
    layout->setContentsMargins(4, 3, 4, 3);
    layout->setSpacing(2);
    return strip;
}

QToolButton *stripButton(QWidget *strip, const QString &caption, QMenu *menu = nullptr)
{
    auto *button = new QToolButton(strip);
    button->setText(caption);
    button->setAutoRaise(true);
    button->setMinimumWidth(64);
    if (menu) {
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
    } else {
        button->setEnabled(false);
    }
    strip->layout()->addWidget(button);
    return button;
}

QMenu *unavailableMenu(const QStringList &captions, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    for (const QString &caption : captions)
        menu->addAction(caption)->setEnabled(false);
    return menu;
}

} // namespace

MainWindowNotesPage::MainWindowNotesPage(TFrm_DataModule &data, const CommandMap &commands, QWidget *parent)
    : QWidget(parent)
{
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(createNotesPanel(data, commands));
    splitter->addWidget(createCollectionsPanel(data));
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({700, 460});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
}

QWidget *MainWindowNotesPage::createNotesPanel(TFrm_DataModule &data, const CommandMap &commands)
{
    auto *panel = new QWidget(this);
    QWidget *strip = buttonStrip(panel);
    stripButton(strip, u"Senet\nEkle"_s, unavailableMenu({u"Tekli Senet Ekle"_s, u"Sıralı Senet Ekle"_s}, panel));
    stripButton(strip, u"Senet\nKopyala"_s);
    stripButton(strip, u"Senet\nSil"_s, unavailableMenu({u"Seçili Senedi Sil"_s, u"Tümünü Sil"_s}, panel));
    stripButton(strip, u"Senet\nDeğiştir"_s);
    stripButton(strip, u"Senet\nYazdır"_s, commands.createMenu(u"Senet Yazdır"_s, panel));
    auto *row = static_cast<QHBoxLayout *>(strip->layout());
    row->addStretch(1);
    auto *paidColumn = new QVBoxLayout;
    auto *paidButtons = new QHBoxLayout;
    for (const QString &caption : {u"Ödendi"_s, u"Ödenmedi"_s}) {
        auto *button = new QToolButton(strip);
        button->setText(caption);
        button->setEnabled(false);
        paidButtons->addWidget(button);
    }
    paidColumn->addLayout(paidButtons);
    auto *selectAll = new QCheckBox(u"Yazdır : Tümünü Seç/Bırak"_s, strip);
    selectAll->setEnabled(false);
    paidColumn->addWidget(selectAll);
    row->addLayout(paidColumn);

    m_notes = new DataGrid(&data.Ds_Senet_Tutar,
                           {hiddenColumn(u"ID"_s, u"ID"_s, Band::Left),
                            column(u"Takip No"_s, u"TAKIP_NO"_s, Band::Left, 90),
                            hiddenColumn(u"Senet No"_s, u"SENET_NO"_s, Band::Middle),
                            column(u"Tarih"_s, u"KAYIT_TARIHI"_s, Band::Middle, 85),
                            column(u"Vade Tarihi"_s, u"VADE_TARIHI"_s, Band::Middle, 95),
                            column(u"Para Birimi"_s, u"PARA_BIRIMI"_s, Band::Middle, 90),
                            column(u"Tutar"_s, u"TUTAR"_s, Band::Right, 100, amountPattern),
                            column(u"Notlar"_s, u"NOTLAR"_s, Band::Right, 160)},
                           panel);
    m_notes->setObjectName(u"notesGrid"_s);
    m_notes->setFilterRowVisible(false);
    m_notes->sortBy(m_notes->columnOf(u"ID"_s));
    m_notes->setFooterItems({{Footer::Kind::Count, m_notes->columnOf(u"TAKIP_NO"_s), u"Kayıt :,0"_s},
                             {Footer::Kind::Sum, -1, {}},
                             {Footer::Kind::Sum, m_notes->columnOf(u"TUTAR"_s), u",0.00"_s},
                             {Footer::Kind::Sum, -1, {}},
                             {Footer::Kind::Sum, -1, {}},
                             {Footer::Kind::Sum, -1, {}},
                             {Footer::Kind::Sum, -1, {}}});

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip);
    layout->addWidget(m_notes, 1);
    return panel;
}

QWidget *MainWindowNotesPage::createCollectionsPanel(TFrm_DataModule &data)
{
    auto *panel = new QWidget(this);
    QWidget *strip = buttonStrip(panel);
    stripButton(strip, u"Tahsilat\nEkle"_s);
    stripButton(strip, u"Tahsilat\nSil"_s);
    stripButton(strip, u"Tahsilat\nDeğiştir"_s);
    static_cast<QHBoxLayout *>(strip->layout())->addStretch(1);

    m_collections = new DataGrid(&data.Ds_Senet_Tahsilat,
                                 {hiddenColumn(u"ID"_s, u"ID"_s, Band::Left),
                                  hiddenColumn(QString(), QString(), Band::Left),
                                  column(u"Tahsilat No"_s, u"TAHSILAT_NO"_s, Band::Left, 92),
                                  column(u"Tarih"_s, u"TARIH"_s, Band::Middle, 80),
                                  column(u"Para Birimi"_s, u"PARA_BIRIMI"_s, Band::Middle, 85),
                                  column(u"Tutar"_s, u"TUTAR"_s, Band::Right, 90, amountPattern),
                                  column(u"Notlar"_s, u"NOTLAR"_s, Band::Right, 90)},
                                 panel);
    m_collections->setObjectName(u"collectionsGrid"_s);
    m_collections->setFilterRowVisible(false);
    m_collections->sortBy(m_collections->columnOf(u"ID"_s));
    m_collections->setFooterItems({{Footer::Kind::Count, 1, u",0"_s},
                                   {Footer::Kind::Text, m_collections->columnOf(u"TARIH"_s), {}},
                                   {Footer::Kind::Sum, m_collections->columnOf(u"TUTAR"_s), u",0.00"_s},
                                   {Footer::Kind::Text, m_collections->columnOf(u"TAHSILAT_NO"_s), {}},
                                   {Footer::Kind::Sum, -1, {}},
                                   {Footer::Kind::Sum, -1, {}},
                                   {Footer::Kind::Sum, -1, {}}});
    m_collections->setFooterText(3, u"Bakiye :"_s);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip);
    layout->addWidget(m_collections, 1);
    return panel;
}
