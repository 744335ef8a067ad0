#include "DebtorCardChoice.h"

#include "ConcurrentEdit.h"
#include "RegisterDatabaseError.h"
#include "data/TFrm_DataModule.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "fb/ValueConvert.h"
#include "ui/MessageService.h"
#include "data/SessionRights.h"
#include "ui/RightCheck.h"

using namespace Qt::StringLiterals;

DebtorCardChoice::DebtorCardChoice(TFrm_DataModule &data, QWidget *dialogParent)
    : m_data(data)
    , m_dialogParent(dialogParent)
{
}

bool DebtorCardChoice::chooseCurrentCard()
{
    if (!RightCheck::admits(SessionRights::allowsAddOrChange(), m_dialogParent))
        return false;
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
    // Filling a debtor from a card changes it.
    if (!RightCheck::admits(SessionRights::allowsAddOrChange(), m_dialogParent))
        return false;
    fb::Dataset &debtors = m_data.Tbl_Senet_Borclu;
    const bool wasEditing = debtors.state() == fb::Dataset::State::Edit
                            || debtors.state() == fb::Dataset::State::Insert;
    try {
        // Outside an edit the link goes onto the row as another desk may
        // have saved it meanwhile.
        if (!wasEditing && !ConcurrentEdit::rereadBeforeEdit(m_dialogParent, debtors))
            return false;
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(m_dialogParent, error);
        return false;
    }
    const QVariant previousCard = debtors.value(u"BORCLU_ID"_s);
    // The database copies the card only when the reference changes; the
    // same card chosen again must still bring its data back over whatever
    // the debtor row was given since.
    const bool sameCard = !fb::ValueConvert::isNull(previousCard) && !fb::ValueConvert::isNull(cardId)
                          && previousCard.toLongLong() == cardId.toLongLong();
    try {
        debtors.edit();
        if (sameCard)
            copyCard(cardId);
        else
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

void DebtorCardChoice::copyCard(const QVariant &cardId)
{
    static const QStringList sharedColumns = {u"BORCLU"_s,        u"OZEL_KOD"_s, u"ADRES_1"_s,   u"ADRES_2"_s,
                                              u"VERGI_DAIRESI"_s, u"VERGI_NO"_s, u"TC_NO"_s,     u"TELEFON_1"_s,
                                              u"TELEFON_2"_s,     u"TELEFON_3"_s, u"NOTLAR"_s};
    // Read in the register's transaction, as the database's own copy reads it.
    fb::Query card(m_data.Transaction);
    card.setSql(u"SELECT %1 FROM BORCLU WHERE ID = :ID"_s.arg(sharedColumns.join(u", "_s)));
    card.setParam(u"ID"_s, cardId);
    card.exec();
    if (!card.next())
        return;
    for (int column = 0; column < sharedColumns.size(); ++column)
        m_data.Tbl_Senet_Borclu.setValue(sharedColumns[column], card.value(column));
}
