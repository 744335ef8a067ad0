#pragma once

#include <QVariant>

class QWidget;
class TFrm_DataModule;

// Fills the current debtor from a debtor card. The debtor row keeps the
// card's ID in BORCLU_ID; the company database copies the card's data into
// the row when that ID changes, and the row is read back so that the copy
// shows. The card the debtor already refers to is copied here instead. The change lives in the register's transaction: Kaydet keeps it,
// Vazgeç drops it. It is no edit of the user's, so it leaves the register's
// unsaved-changes flag alone. Only a user who may add or change debtors
// may fill one.
class DebtorCardChoice
{
public:
    // `dialogParent` owns the message boxes; it may be null.
    DebtorCardChoice(TFrm_DataModule &data, QWidget *dialogParent);

    // The card current in Tbl_Cari_Kart, after asking whether to take it.
    // Does nothing, silently, without a debtor or without a card. True when
    // the debtor now refers to the card.
    bool chooseCurrentCard();

    // Links card `cardId` to the current debtor without asking. A database
    // error is shown with the client's text; the debtor then keeps what it
    // had before. True when linked.
    bool linkCard(const QVariant &cardId);

private:
    // The card's columns the debtor row shares, into the row being edited.
    void copyCard(const QVariant &cardId);

    TFrm_DataModule &m_data;
    QWidget *m_dialogParent;
};
