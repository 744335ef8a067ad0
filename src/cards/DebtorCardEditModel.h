#pragma once

#include "ui/grid/DataGridSortModel.h"

#include <QSet>

class QWidget;

// The debtor cards in the order of their key, editable cell by cell. A value
// the user leaves in a cell is posted at once inside the cards' transaction,
// so it is written but not yet permanent; nothing else is cached. The key
// column is never edited. A user without the right to change cards may
// fill in only the cards added while the model lives.
class DebtorCardEditModel : public DataGridSortModel
{
    Q_OBJECT
public:
    // `dialogParent` owns the error box of a post that fails; it may be null.
    DebtorCardEditModel(DatasetTableModel *source, QWidget *dialogParent, QObject *parent = nullptr);

    // The card `cardId` was just added: its cells may be filled in.
    void markAdded(qint64 cardId);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    QString fieldOf(const QModelIndex &index) const;
    bool mayEdit(const QModelIndex &index) const;

    QWidget *m_dialogParent;
    QSet<qint64> m_added;
};
