#include "DebtorCardChoice.h"

#include "RegisterDatabaseError.h"
#include "data/TFrm_DataModule.h"
#include "fb/Error.h"
#include "ui/MessageService.h"

using namespace Qt::StringLiterals;

DebtorCardChoice::DebtorCardChoice(TFrm_DataModule &data, QWidget *dialogParent)
    : m_data(data)
    , m_dialogParent(dialogParent)
{
}

bool DebtorCardChoice::chooseCurrentCard()
{
    fb::Dataset &debtors = m_data.Tbl_Senet_Borclu;
    fb::Dataset &cards = m_data.Tbl_Cari_Kart;
    if (!debtors.isOpen() || debtors.isEmpty() || !cards.isOpen() || cards.isEmpty())
        return false;
    const auto answer = MessageService::show(m_dialogParent,
                                             u"Seçili kayıt senet borçlu bilgisine aktarılsın mı?"_s, u"Bilgi"_s,
                                             QMessageBox::Information, QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    return linkCard(cards.value(u"ID"_s));
}

bool DebtorCardChoice::linkCard(const QVariant &cardId)
{
    fb::Dataset &debtors = m_data.Tbl_Senet_Borclu;
    const bool wasEditing = debtors.state() == fb::Dataset::State::Edit
                            || debtors.state() == fb::Dataset::State::Insert;
    const QVariant previousCard = debtors.value(u"BORCLU_ID"_s);
    try {
        debtors.edit();
        debtors.setValue(u"BORCLU_ID"_s, cardId);
        // Posting reads the row back, with what the database copied from the card.
        debtors.post();
    } catch (const fb::Error &error) {
        // Edits the user had pending in the debtor panel stay; only the link goes.
        if (wasEditing)
            debtors.setValue(u"BORCLU_ID"_s, previousCard);
        else
            debtors.cancel();
        RegisterDatabaseError::show(m_dialogParent, error);
        return false;
    }
    return true;
}
