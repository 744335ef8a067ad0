/*
 * Runs the modal debtor card window: a DebtorCardGrid over the data module's card table, and a row
 * of buttons whose commands add, delete, import, select, save or discard cards. Most commands
 * first settle the grid's open editor and any edit or insert in progress, by taking the value,
 * posting or cancelling. Kaydet commits Transaction1 while retaining it, and Vazgeç rolls it back
 * and refreshes the list. Kayıt Seç commits Transaction1, links the card, then commits
 * Transaction. The table opens on the first show, and closeWindow posts and refreshes before
 * ending the dialog.
 */
#include "TFrm_Cari_Kart.h"

#include "DebtorCardEditModel.h"
#include "DebtorCardGrid.h"

#include "data/SessionRights.h"
#include "data/TFrm_DataModule.h"
#include "fb/Error.h"
#include "lists/TFrm_Excel.h"
#include "register/ConcurrentEdit.h"
#include "register/DebtorCardChoice.h"
#include "register/RegisterDatabaseError.h"
#include "ui/MessageService.h"
#include "ui/OwnerCentering.h"
#include "ui/RightCheck.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Right = UserRights::Right;

bool isEditing(const fb::Dataset &cards)
{
    // True while the current card has unposted changes, whether it is being edited or was just
    // appended.
    return cards.state() == fb::Dataset::State::Edit || cards.state() == fb::Dataset::State::Insert;
}

} // namespace

TFrm_Cari_Kart::TFrm_Cari_Kart(TFrm_DataModule &data, Mode mode, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_data(data)
    , m_mode(mode)
    , m_grid(new DebtorCardGrid(&data.Ds_Cari_Kart, this, this))
{
    setWindowTitle(caption);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(m_grid, 1);
    layout->addLayout(createButtons());
    resize(980, 520);
}

void TFrm_Cari_Kart::openFor(TFrm_DataModule &data, Mode mode, QWidget *mainWindow)
{
    // The window lives on the stack and is destroyed as soon as exec returns.
    TFrm_Cari_Kart window(data, mode, mainWindow);
    window.exec();
}

QLayout *TFrm_Cari_Kart::createButtons()
{
    const bool mayAdd = SessionRights::allows(Right::Ekle);
    const bool mayDelete = SessionRights::allows(Right::Sil);
    auto *row = new QHBoxLayout;
    // RightCheck::present receives each button together with whether its right is held; the
    // commands check the right again through RightCheck::admits.
    RightCheck::present(addButton(row, u"Borçlu Ekle"_s, &TFrm_Cari_Kart::borcluEkle), mayAdd);
    RightCheck::present(addButton(row, u"Borçlu Sil"_s, &TFrm_Cari_Kart::borcluSil), mayDelete);
    RightCheck::present(addButton(row, u"Tümünü Sil"_s, &TFrm_Cari_Kart::tumunuSil), mayDelete);
    RightCheck::present(addButton(row, u"Excel'den Aktar"_s, &TFrm_Cari_Kart::excelDenAktar), mayAdd);
    row->addStretch(1);
    // The choose button is created in both modes and shown only in selection mode, so button()
    // finds it by its text either way.
    QPushButton *choose = addButton(row, u"<< Kayıt Seç"_s, &TFrm_Cari_Kart::kayitSec);
    choose->setVisible(m_mode == Mode::Selection);
    RightCheck::present(choose, SessionRights::allowsAddOrChange());
    addButton(row, u"Kaydet"_s, &TFrm_Cari_Kart::kaydet);
    addButton(row, u"Vazgeç"_s, &TFrm_Cari_Kart::vazgec);
    return row;
}

QPushButton *TFrm_Cari_Kart::addButton(QLayout *row, const QString &text, void (TFrm_Cari_Kart::*command)())
{
    auto *button = new QPushButton(text, this);
    button->setAutoDefault(false); // Enter belongs to the cells
    button->setMinimumWidth(100);
    // A null command gives a button with no action.
    if (command)
        connect(button, &QPushButton::clicked, this, command);
    row->addWidget(button);
    return button;
}

QPushButton *TFrm_Cari_Kart::button(const QString &text) const
{
    // Matches the exact visible text and returns the first matching child button.
    const auto buttons = findChildren<QPushButton *>();
    for (QPushButton *candidate : buttons) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

void TFrm_Cari_Kart::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The flag limits centring, opening and focusing to the first show; later shows change
    // nothing.
    if (m_placed)
        return;
    m_placed = true;
    centerOverOwner(*this);
    openCards();
    m_grid->focusCurrentRow(DebtorCardGrid::Borclu);
}

void TFrm_Cari_Kart::openCards()
{
    try {
        // If opening fails, the error is shown and the window stays open.
        m_data.Tbl_Cari_Kart.open();
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(this, error);
    }
}

void TFrm_Cari_Kart::reject()
{
}

bool TFrm_Cari_Kart::storeTypedCard()
{
    // An editor that refuses its text stops here, before the card is posted.
    if (!m_grid->takeTypedValue())
        return false;
    try {
        // What ConcurrentEdit::post returns decides whether the caller goes on.
        return ConcurrentEdit::post(this, m_data.Tbl_Cari_Kart);
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(this, error);
        return false;
    }
}

void TFrm_Cari_Kart::kaydet()
{
    if (!storeTypedCard())
        return;
    try {
        // Committing with retaining keeps the transaction's context, so closeWindow can still post
        // and refresh the cards.
        m_data.Transaction1.commitRetaining();
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(this, error);
        return;
    }
    closeWindow(QDialog::Accepted);
}

void TFrm_Cari_Kart::vazgec()
{
    // The editor is closed first, so its text cannot be committed into the card that is being
    // cancelled.
    m_grid->dropTypedValue();
    fb::Dataset &cards = m_data.Tbl_Cari_Kart;
    try {
        if (isEditing(cards))
            cards.cancel();
        // Rolled back with retaining, so the table can still be refreshed below.
        m_data.Transaction1.rollbackRetaining();
        // Cards deleted since the last commit are back in the database; the
        // list shows them again, and drops the ones added.
        if (cards.isOpen())
            cards.fullRefresh();
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(this, error);
        return;
    }
    closeWindow(QDialog::Rejected);
}

void TFrm_Cari_Kart::borcluEkle()
{
    // The right is checked before the typed value is taken, so a user without the right keeps the
    // editor as it was.
    if (!RightCheck::admits(SessionRights::allows(Right::Ekle), this) || !m_grid->takeTypedValue())
        return;
    fb::Dataset &cards = m_data.Tbl_Cari_Kart;
    try {
        cards.open();
        cards.last();
        // Written at once: the new card has its key before a name is typed.
        cards.append();
        // The post gives the new card its ID, which integer reads back and markAdded records, so a
        // user with only the add right may fill the card in.
        cards.post();
        m_grid->model()->markAdded(cards.integer(u"ID"_s));
    } catch (const fb::Error &error) {
        if (isEditing(cards))
            cards.cancel();
        RegisterDatabaseError::show(this, error);
        return;
    }
    // Focus goes to the name cell in the dataset's current row.
    m_grid->focusCurrentRow(DebtorCardGrid::Borclu);
}

void TFrm_Cari_Kart::excelDenAktar()
{
    if (!RightCheck::admits(SessionRights::allows(Right::Ekle), this))
        return;
    // A card still being typed is stored first, so the import keeps it
    // with the cards it makes.
    if (!storeTypedCard())
        return;
    // The import dialog runs modally over this window with the same data module.
    TFrm_Excel(m_data, this).exec();
}

bool TFrm_Cari_Kart::confirmDeletion(const QString &question)
{
    if (!RightCheck::admits(SessionRights::allows(Right::Sil), this))
        return false;
    // A closed or empty table is reported instead of asking the question.
    if (!m_data.Tbl_Cari_Kart.isOpen() || m_data.Tbl_Cari_Kart.isEmpty()) {
        MessageService::show(this, u"Silinecek kayıt bulunamadı !"_s, u"Uyarı"_s, QMessageBox::Warning);
        return false;
    }
    if (MessageService::show(this, question, u"Dikkat"_s, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return false;
    // What is being typed into a card goes with it.
    m_grid->dropTypedValue();
    // The cancel comes after the editor has been dropped, so no value from it reaches the card.
    if (isEditing(m_data.Tbl_Cari_Kart))
        m_data.Tbl_Cari_Kart.cancel();
    return true;
}

void TFrm_Cari_Kart::borcluSil()
{
    if (!confirmDeletion(u"Bu kaydı silmek istiyor musunuz?"_s))
        return;
    try {
        // Removes the dataset's current card, which the row bridge keeps in step with the grid's
        // current row.
        m_data.Tbl_Cari_Kart.remove();
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(this, error);
    }
    // Focus returns whether or not the deletion succeeded.
    m_grid->focusCurrentRow(DebtorCardGrid::Borclu);
}

void TFrm_Cari_Kart::tumunuSil()
{
    if (!confirmDeletion(u"Kayıtların tümünü silmek istiyor musunuz?"_s))
        return;
    fb::Dataset &cards = m_data.Tbl_Cari_Kart;
    try {
        cards.first();
        // Whichever card is current is removed each time, until isEmpty reports no cards left.
        while (!cards.isEmpty())
            cards.remove();
    } catch (const fb::Error &error) {
        // The cards deleted so far stay deleted until Kaydet or Vazgeç.
        RegisterDatabaseError::show(this, error);
    }
    m_grid->focusCurrentRow(DebtorCardGrid::Borclu);
}

void TFrm_Cari_Kart::kayitSec()
{
    if (!RightCheck::admits(SessionRights::allowsAddOrChange(), this) || !m_grid->takeTypedValue())
        return;
    fb::Dataset &cards = m_data.Tbl_Cari_Kart;
    if (!cards.isOpen() || cards.isEmpty()) {
        MessageService::show(this, u"Seçilecek kayıt bulunamadı !"_s, u"Uyarı"_s, QMessageBox::Warning);
        return;
    }
    // The key is read before anything is posted, so a new card's ID is taken from the current row.
    const QVariant cardId = cards.value(u"ID"_s);
    try {
        if (isEditing(cards))
            cards.post();
        // The debtor may only refer to a card the database keeps, and its
        // data is copied from what is committed: a card added or changed in
        // this window is made permanent before it is taken.
        m_data.Transaction1.commitRetaining();
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(this, error);
        return;
    }
    // If linking fails, the cards stay committed, Transaction is left as it is and the window
    // stays open.
    if (!DebtorCardChoice(m_data, this).linkCard(cardId))
        return;
    try {
        // The debtor's link lives in Transaction, which is committed separately from the cards'
        // Transaction1.
        m_data.Transaction.commitRetaining();
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(this, error);
        return;
    }
    closeWindow(QDialog::Accepted);
}

void TFrm_Cari_Kart::closeWindow(int result)
{
    fb::Dataset &cards = m_data.Tbl_Cari_Kart;
    try {
        // A pending edit is posted even when the window closes as Rejected.
        if (isEditing(cards))
            cards.post();
        if (cards.isOpen() && !cards.isEmpty())
            cards.refresh();
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(this, error);
    }
    // done is reached even when posting or refreshing failed, after the error has been shown.
    done(result);
}
