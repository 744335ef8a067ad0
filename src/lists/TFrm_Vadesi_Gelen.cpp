/*
 * Builds and runs the modal due-notes window over Tbl_Senet_Vade_Liste: a DataGrid on
 * Ds_Senet_Vade_Liste beside a read-only pane with the current row's NOTLAR1, under a coloured
 * header and above a button row that ends in the startup check box. The constructor opens the list
 * for today's date and ties the remarks pane to the dataset's row signals, and showEvent places
 * the window and reads the startup switch once. Printing and export both check the Incele right.
 * notlariDuzenle opens TFrm_Notlar and then returns the list to the same ID1. kapat writes the
 * switch, closes the dataset and accepts the dialog.
 */
#include "TFrm_Vadesi_Gelen.h"

#include "DueNoteList.h"
#include "TFrm_Notlar.h"
#include "WindowHeader.h"

#include "data/SessionRights.h"
#include "data/TFrm_DataModule.h"
#include "fb/Error.h"
#include "settings/IniWriteError.h"
#include "settings/StartupFlags.h"
#include "ui/WindowButtonRow.h"
#include "ui/MessageService.h"
#include "ui/RightCheck.h"
#include "ui/ThemeIcons.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridExportCommand.h"
#include "ui/OwnerCentering.h"

#include <QCheckBox>
#include <QDate>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Band = DataGridColumn::Band;

DataGridColumn column(const QString &caption, const QString &field, int width, const QString &pattern = {})
{
    // Every list column goes in the middle band with the given width, and the pattern stays empty
    // unless one is passed, as it is for TUTAR.
    return {{caption, field, pattern}, Band::Middle, false, width, true, {}};
}

QList<DataGridColumn> dueNoteColumns()
{
    return {
        column(u"Senet Takip No"_s, u"TAKIP_NO"_s, 95),
        column(u"Özel Kod"_s, u"OZEL_KOD"_s, 70),
        column(u"Vade Tarihi"_s, u"VADE_TARIHI"_s, 80),
        column(u"Borçlu "_s, u"BORCLU"_s, 170),
        column(u"Telefon"_s, u"TELEFON_1"_s, 95),
        DataGridColumn::memo(u"Notlar"_s, u"NOTLAR1"_s, Band::Middle, 150),
        column(u"Para Birimi"_s, u"PARA_BIRIMI"_s, 70),
        column(u"Senet Tutarı"_s, u"TUTAR"_s, 95, u",0.00 ;-,0.00 "_s),
    };
}

QIcon headerPicture(const QStyle *style)
{
    const QIcon themed = ThemeIcons::themed({u"appointment-soon"_s, u"x-office-calendar"_s});
    return themed.isNull() ? style->standardIcon(QStyle::SP_MessageBoxWarning) : themed;
}

void showDatabaseError(QWidget *parent, const fb::Error &error)
{
    MessageService::show(parent, error.message(), QGuiApplication::applicationDisplayName(), QMessageBox::Critical);
}

} // namespace

void TFrm_Vadesi_Gelen::openFor(TFrm_DataModule &data, QWidget *owner, PrintList printList)
{
    TFrm_Vadesi_Gelen window(data, owner, std::move(printList));
    window.exec();
}

TFrm_Vadesi_Gelen::TFrm_Vadesi_Gelen(TFrm_DataModule &data, QWidget *parent, PrintList printList)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_data(data)
    , m_printList(std::move(printList))
    , m_grid(new DataGrid(&data.Ds_Senet_Vade_Liste, dueNoteColumns(), this))
    , m_remarks(new QPlainTextEdit(this))
    , m_startupBox(new QCheckBox(u"Açılışta vadesi gelen senetleri göster"_s, this))
{
    setWindowTitle(caption);
    setModal(true);
    setFixedSize(1000, 600);

    m_grid->setObjectName(u"dueNotesGrid"_s);
    m_grid->setColumnAutoWidth(true);
    m_grid->setAlternatingRowColors(true);
    QTableView *rows = m_grid->bandView(Band::Middle);
    QPalette colours = rows->palette();
    // Alternate rows use the palette's tooltip background instead of the default alternate colour.
    colours.setColor(QPalette::AlternateBase, colours.color(QPalette::ToolTipBase));
    rows->setPalette(colours);
    m_grid->setFilterPrompt(u"Arama ve filtreleme yapmak için burayı tıklayınız."_s);
    // The footer counts rows under the TAKIP_NO column and totals TUTAR, and columnOf finds each
    // column by its field name.
    m_grid->setFooterItems({
        {DataGridFooterItem::Kind::Count, m_grid->columnOf(u"TAKIP_NO"_s), u"Kayıt: ,0"_s},
        {DataGridFooterItem::Kind::Sum, m_grid->columnOf(u"TUTAR"_s), u",0"_s},
    });

    m_remarks->setObjectName(u"dueNoteRemarks"_s);
    m_remarks->setReadOnly(true);
    QFont bold = m_startupBox->font();
    bold.setBold(true);
    m_startupBox->setFont(bold);

    auto *body = new QSplitter(Qt::Horizontal, this);
    // Neither pane can be dragged shut, and of the 1000 pixels the grid starts with 760 and the
    // remarks with 220.
    body->setChildrenCollapsible(false);
    body->addWidget(m_grid);
    body->addWidget(m_remarks);
    body->setStretchFactor(0, 1);
    body->setSizes({760, 220});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(new WindowHeader(QColor(254, 213, 71), headerPicture(style()), u"Vadesi Gelen Senetler :"_s,
                                       u"Bu ekranda vadesi gelen senetleri izleyebilir ve çıktı alabilirsiniz."_s,
                                       this));
    layout->addWidget(body, 1);
    layout->addWidget(createButtons());

    fb::Dataset &list = m_data.Tbl_Senet_Vade_Liste;
    // The remarks pane follows the list through three signals: a new current row, a reload of all
    // rows and a change to one row, so edited notes show at once.
    connect(&list, &fb::Dataset::currentChanged, this, &TFrm_Vadesi_Gelen::showCurrentRemarks);
    connect(&list, &fb::Dataset::rowsReset, this, &TFrm_Vadesi_Gelen::showCurrentRemarks);
    connect(&list, &fb::Dataset::rowChanged, this, &TFrm_Vadesi_Gelen::showCurrentRemarks);
    // A read error is caught and shown here instead of leaving the constructor, so the window is
    // still built.
    try {
        openDueNoteList(list, QDate::currentDate());
    } catch (const fb::Error &error) {
        showDatabaseError(this, error);
    }
    // This runs after the read whether or not it succeeded, so the pane starts with the first
    // row's notes or empty.
    showCurrentRemarks();
}

QPushButton *TFrm_Vadesi_Gelen::button(const QString &caption) const
{
    return m_buttons->button(caption);
}

WindowButtonRow *TFrm_Vadesi_Gelen::createButtons()
{
    m_buttons = new WindowButtonRow(this);
    const auto add = [this](const QString &caption) { return m_buttons->add(caption); };
    connect(add(u"&Kapat"_s), &QPushButton::clicked, this, &TFrm_Vadesi_Gelen::kapat);
    // The right is asked when the buttons are set up and again on each click, so the session's
    // rights at that moment decide.
    const auto mayPrint = [] { return SessionRights::allows(UserRights::Right::Incele); };
    QPushButton *print = add(u"&Yazdır"_s);
    // Without a print operation the button stays visible but disabled, and no click handler is
    // attached.
    if (m_printList) {
        connect(print, &QPushButton::clicked, this, [this, mayPrint] {
            if (RightCheck::admits(mayPrint(), this))
                m_printList(this);
        });
    } else {
        print->setEnabled(false);
    }
    RightCheck::present(print, mayPrint());
    connect(add(u"Notları Düzenle"_s), &QPushButton::clicked, this, &TFrm_Vadesi_Gelen::notlariDuzenle);
    QPushButton *excel = add(u"Excel'e Aktar"_s);
    RightCheck::present(excel, mayPrint());
    connect(excel, &QPushButton::clicked, this, [this, mayPrint] {
        if (RightCheck::admits(mayPrint(), this))
            DataGridExportCommand::run(this, *m_grid, m_saveDialog);
    });
    m_buttons->addStretch();
    // The stretch pushes the startup box to the far end of the button row.
    m_buttons->addWidget(m_startupBox);
    return m_buttons;
}

void TFrm_Vadesi_Gelen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centering and reading the switch happen only on the first show, and later shows keep the box
    // as the user left it.
    if (m_placed)
        return;
    m_placed = true;
    centerOverOwner(*this);
    // The switch is read again: it may have changed since the login read it.
    m_startupBox->setChecked(StartupFlags().checkState(StartupFlags::Window::DueNotes).value_or(false));
    m_grid->setFocus();
}

void TFrm_Vadesi_Gelen::showCurrentRemarks()
{
    const fb::Dataset &list = m_data.Tbl_Senet_Vade_Liste;
    // With no current row the pane is cleared, and stored CRLF line ends become single line breaks
    // before display.
    m_remarks->setPlainText(list.currentRow() < 0 ? QString()
                                                   : list.text(u"NOTLAR1"_s).replace(u"\r\n"_s, u"\n"_s));
}

void TFrm_Vadesi_Gelen::notlariDuzenle()
{
    fb::Dataset &list = m_data.Tbl_Senet_Vade_Liste;
    // ID1 is taken before the editor opens so the list can return to the same note afterwards, and
    // with no current row nothing is located.
    const QVariant noteId = list.currentRow() < 0 ? QVariant() : list.value(u"ID1"_s);
    TFrm_Notlar remarks(m_data, this);
    remarks.exec();
    try {
        if (noteId.isValid())
            list.locate(u"ID1"_s, noteId);
    } catch (const fb::Error &error) {
        showDatabaseError(this, error);
    }
}

void TFrm_Vadesi_Gelen::kapat()
{
    try {
        // A failure to write the switch is shown, and the window still closes the dataset and
        // ends.
        StartupFlags().setOpensAtStart(StartupFlags::Window::DueNotes, m_startupBox->isChecked());
    } catch (const IniWriteError &error) {
        MessageService::show(this, error.message(), QGuiApplication::applicationDisplayName(),
                             QMessageBox::Critical);
    }
    m_data.Tbl_Senet_Vade_Liste.close();
    accept();
}
