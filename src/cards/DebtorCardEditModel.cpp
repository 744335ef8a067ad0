/*
 * Wraps the sorted dataset model of the debtor cards so that cells become editable by right and
 * each accepted value is posted straight into its card. flags decides whether a cell is editable
 * from its column and the session rights, and mayEdit falls back on the ids recorded by markAdded.
 * data hands editors the raw value. setData moves the dataset to the row, skips unchanged values
 * and posts the change; a concurrent change becomes a choice for the user, and any other database
 * error cancels the edit and shows a message.
 */
#include "DebtorCardEditModel.h"

#include "data/SessionRights.h"
#include "fb/ConcurrentChange.h"
#include "fb/Dataset.h"
#include "fb/DataSource.h"
#include "fb/Error.h"
#include "fb/ValueConvert.h"
#include "register/ConcurrentEdit.h"
#include "register/RegisterDatabaseError.h"
#include "ui/DatasetTableModel.h"

using namespace Qt::StringLiterals;

DebtorCardEditModel::DebtorCardEditModel(DatasetTableModel *source, QWidget *dialogParent, QObject *parent)
    : DataGridSortModel(source, parent)
    , m_dialogParent(dialogParent)
{
}

QString DebtorCardEditModel::fieldOf(const QModelIndex &index) const
{
    // Maps the view column to the field name in the dataset model's column list.
    return datasetModel()->columns().value(index.column()).field;
}

void DebtorCardEditModel::markAdded(qint64 cardId)
{
    // A QSet, so marking the same card twice keeps one entry.
    m_added.insert(cardId);
}

bool DebtorCardEditModel::mayEdit(const QModelIndex &index) const
{
    // The change right opens every card; with only the add right, editing is limited to the cards
    // marked as added.
    if (SessionRights::allows(UserRights::Right::Degistir))
        return true;
    const fb::Dataset *cards = datasetModel()->dataSource()->dataset();
    if (!cards || !SessionRights::allows(UserRights::Right::Ekle))
        return false;
    // The view row is first mapped to its dataset row, because sorting may order the rows
    // differently.
    const QVariant id = cards->value(datasetRow(index.row()), cards->fieldIndex(u"ID"_s));
    return !fb::ValueConvert::isNull(id) && m_added.contains(id.toLongLong());
}

Qt::ItemFlags DebtorCardEditModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = DataGridSortModel::flags(index);
    // The key column, matched case-insensitively, never becomes editable, whatever the rights.
    if (!index.isValid() || fieldOf(index).compare(u"ID"_s, Qt::CaseInsensitive) == 0 || !mayEdit(index))
        return flags;
    return flags | Qt::ItemIsEditable;
}

QVariant DebtorCardEditModel::data(const QModelIndex &index, int role) const
{
    // Editors start from the stored value, not from its display text.
    return DataGridSortModel::data(index, role == Qt::EditRole ? DatasetTableModel::ValueRole : role);
}

bool DebtorCardEditModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    fb::Dataset *cards = datasetModel()->dataSource()->dataset();
    // flags is asked again, so a value that reaches setData by any path meets the same rights
    // rule.
    if (role != Qt::EditRole || !cards || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString field = fieldOf(index);
    const int row = datasetRow(index.row());
    try {
        // The dataset edits only its current row, so it is moved there first.
        if (cards->currentRow() != row)
            cards->moveTo(row);
        const QVariant stored = cards->value(field);
        // A null stored value equals only a null input, so clearing an already empty cell posts
        // nothing and reports success.
        const bool unchanged = fb::ValueConvert::isNull(stored) ? fb::ValueConvert::isNull(value) : stored == value;
        if (unchanged)
            return true;
        cards->edit();
        cards->setValue(field, value);
        cards->post();
    } catch (const fb::ConcurrentChange &change) {
        // Another desk saved or deleted the card since it was read: the user
        // chooses between its values and what was typed, which stays pending.
        try {
            ConcurrentEdit::resolve(m_dialogParent, *cards, change);
        } catch (const fb::Error &error) {
            RegisterDatabaseError::show(m_dialogParent, error);
        }
        // Whatever the user chooses, the view is told the value was not set.
        return false;
    } catch (const fb::Error &error) {
        // The cell keeps what the database holds; the user reads why.
        if (cards->state() == fb::Dataset::State::Edit || cards->state() == fb::Dataset::State::Insert)
            cards->cancel();
        RegisterDatabaseError::show(m_dialogParent, error);
        return false;
    }
    return true;
}
