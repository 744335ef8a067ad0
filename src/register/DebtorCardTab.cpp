/*
 * Shows the company's debtor cards in a DataGrid over Ds_Cari_Kart, under a header strip of tool
 * buttons, and turns a choice into a call of DebtorCardChoice on the current debtor. Choosing, by
 * button or by an activated row, first stores any typed input, then asks whether to take the card
 * and, once it is linked, requests upper tab 0. The cards dataset is opened each time the tab is
 * shown. Export goes through the save dialog shared in by shareSaveDialog, or the tab's own when
 * none was shared.
 */
#include "DebtorCardTab.h"

#include "DebtorCardChoice.h"
#include "RegisterDatabaseError.h"
#include "data/TFrm_DataModule.h"
#include "fb/Error.h"
#include "ui/ButtonStrip.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridExportCommand.h"
#include "ui/TypedInput.h"
#include "data/SessionRights.h"
#include "ui/RightCheck.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Band = DataGridColumn::Band;

// Takes the first of `names` that the icon theme has, in order, and falls back to the style's
// standard pixmap when none is found, so every button gets an icon.
QIcon themedIcon(const QStringList &names, QStyle::StandardPixmap fallback)
{
    for (const QString &name : names) {
        const QIcon icon = QIcon::fromTheme(name);
        if (!icon.isNull())
            return icon;
    }
    return QApplication::style()->standardIcon(fallback);
}

DataGridColumn textColumn(const QString &caption, const QString &field, int width)
{
    return {{caption, field, {}}, Band::Middle, false, width, true, {}};
}

QList<DataGridColumn> cardColumns()
{
    // The ID column sits in the left band with width 40, next to the constant picture, while the
    // text columns share the middle band.
    DataGridColumn id{{u"ID"_s, u"ID"_s, {}}, Band::Left, true, 40, false, {}};
    return {
        id,
        DataGridColumn::constantPicture(themedIcon({u"avatar-default"_s, u"user-identity"_s},
                                                   QStyle::SP_FileDialogInfoView),
                                        Band::Left),
        textColumn(u"Borçlu Adı"_s, u"BORCLU"_s, 200),
        textColumn(u"Adres"_s, u"ADRES_1"_s, 200),
        textColumn(u"Adres Devamı"_s, u"ADRES_2"_s, 150),
        textColumn(u"Vergi Dairesi"_s, u"VERGI_DAIRESI"_s, 110),
        textColumn(u"Vergi No"_s, u"VERGI_NO"_s, 90),
        textColumn(u"T.C. No"_s, u"TC_NO"_s, 100),
    };
}

} // namespace

DebtorCardTab::DebtorCardTab(TFrm_DataModule &data, QWidget *parent)
    : QWidget(parent)
    , m_data(data)
    , m_grid(new DataGrid(&data.Ds_Cari_Kart, cardColumns(), this))
{
    m_grid->setObjectName(u"cardList"_s);
    m_grid->setFilterPrompt(u"Arama ve Filtreleme için tıklayınız ..."_s);
    m_grid->setColumnAutoWidth(true);
    // The name column carries both the count footer and the search, and the list starts ordered by
    // ID.
    const int name = m_grid->columnOf(u"BORCLU"_s);
    m_grid->setFooterItems({{DataGridFooterItem::Kind::Count, name, u",0"_s}});
    m_grid->setSearchColumn(name);
    m_grid->sortBy(m_grid->columnOf(u"ID"_s));
    connect(m_grid, &DataGrid::rowActivated, this, &DebtorCardTab::chooseCard);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createHeader());
    layout->addWidget(m_grid, 1);
}

QWidget *DebtorCardTab::createHeader()
{
    auto *strip = new ButtonStrip(QColor(0xe6, 0xee, 0xf7), this);
    strip->setObjectName(u"cardHeader"_s);

    QToolButton *choose = addButton(strip, u"<< Borçlu Seç"_s,
                                    themedIcon({u"go-previous"_s}, QStyle::SP_ArrowLeft));
    // The card's data goes into the current debtor.
    RightCheck::present(choose, SessionRights::allowsAddOrChange());
    connect(choose, &QToolButton::clicked, this, &DebtorCardTab::chooseCard);
    QToolButton *define =
        addButton(strip, u"Borçlu Tanımla"_s, themedIcon({u"contact-new"_s}, QStyle::SP_FileDialogNewFolder));
    connect(define, &QToolButton::clicked, this, &DebtorCardTab::cardDefinitionRequested);
    QToolButton *back = addButton(strip, u"Senet Bilgisine Git"_s,
                                  themedIcon({u"go-up"_s, u"go-top"_s}, QStyle::SP_ArrowUp));
    connect(back, &QToolButton::clicked, this, [this] { emit upperTabRequested(0); });
    // The search is a window of its own that the program does not have yet.
    addButton(strip, u"Kayıt Arama"_s, themedIcon({u"edit-find"_s}, QStyle::SP_FileDialogContentsView))
        ->setEnabled(false);
    strip->row()->addStretch(1);
    QToolButton *excel =
        addButton(strip, u"Excel'e Aktar"_s, themedIcon({u"x-office-spreadsheet"_s}, QStyle::SP_DialogSaveButton));
    // The export right is read again when the button is clicked, so a right that changes after the
    // header was built still decides; presenting the button uses the value at build time.
    const auto mayExport = [] { return SessionRights::allows(UserRights::Right::Incele); };
    RightCheck::present(excel, mayExport());
    connect(excel, &QToolButton::clicked, this, [this, mayExport] {
        if (RightCheck::admits(mayExport(), this))
            DataGridExportCommand::run(this, *m_grid, *m_saveDialog);
    });
    return strip;
}

QToolButton *DebtorCardTab::addButton(QWidget *strip, const QString &caption, const QIcon &icon)
{
    auto *button = new QToolButton(strip);
    button->setText(caption);
    button->setIcon(icon);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    strip->layout()->addWidget(button);
    return button;
}

QToolButton *DebtorCardTab::button(const QString &caption) const
{
    // findChildren searches every descendant, so a tool button inside the grid with the same text
    // would match too; the first one found is returned.
    const auto buttons = findChildren<QToolButton *>();
    for (QToolButton *candidate : buttons) {
        if (candidate->text() == caption)
            return candidate;
    }
    return nullptr;
}

bool DebtorCardTab::chooseCard()
{
    // The button takes no focus, so a name still being typed into the
    // debtor panel is stored before the card's data is brought in.
    if (!TypedInput::take())
        return false;
    // A fresh choice object is built for each call over the same data module. False covers a
    // missing right, no debtor or no card, a refused question and a failed link, and in each of
    // these cases the upper tab is not requested.
    if (!DebtorCardChoice(m_data, this).chooseCurrentCard())
        return false;
    emit upperTabRequested(0);
    return true;
}

void DebtorCardTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The cards are opened on every show; a failed open is shown to the user and the tab still
    // appears.
    openCards();
}

void DebtorCardTab::openCards()
{
    try {
        m_data.Tbl_Cari_Kart.open();
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(this, error);
    }
}
