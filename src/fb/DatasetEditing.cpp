// The edit cycle of Dataset. Every statement runs before anything in the
// dataset changes, so a statement that fails leaves state, edit buffer, rows
// and current row as they were.

#include "Dataset.h"

#include "ConcurrentChange.h"
#include "DatasetPrivate.h"
#include "Error.h"
#include "Savepoint.h"
#include "Transaction.h"
#include "ValueConvert.h"

namespace fb {

namespace {

// The one error shared by insert, edit, post and remove when the SQL they need is empty.
Error readOnly()
{
    return Error(QStringLiteral("Bu kayıtlar yalnızca okunabilir; değiştirilemez."));
}

} // namespace

// leaveRow posts pending edits before the buffer is replaced. The new buffer holds one invalid
// QVariant per field, plus the generator's next value in its field when a generator is named.
// Nothing is stored until post.
void Dataset::insert()
{
    d->loadWhenStale();
    d->requireOpen();
    fetchAll();
    if (d->modifySql.insertSql.isEmpty())
        throw readOnly();
    d->leaveRow();
    QVariantList values(d->fields.size());
    if (!d->generator.isEmpty()) {
        // column throws for an unknown generator field before any state changes.
        const int keyColumn = d->column(d->generatorField);
        values[keyColumn] = d->nextGeneratorValue();
    }
    d->editValues = values;
    d->originalValues.clear();
    // With no current row, as in an empty dataset, post adds the row after all others; otherwise
    // it goes in front of the current row.
    d->insertAtEnd = d->current < 0;
    d->setState(State::Insert);
    emit currentChanged(d->current); // the current row is now the new one
    d->detailsFollow();
}

void Dataset::append()
{
    insert();
    // Set after insert returns, so the signals insert emitted saw the position insert chose.
    d->insertAtEnd = true;
}

// Does nothing while already editing, so the edit buffer is kept. An empty dataset starts an
// insert instead. Both buffers copy the stored row's edit values; originalValues later feed the
// update's OLD_ parameters.
void Dataset::edit()
{
    d->loadWhenStale();
    d->requireOpen();
    fetchAll();
    if (d->state != State::Browse)
        return;
    if (recordCount() == 0) {
        insert();
        return;
    }
    if (d->modifySql.updateSql.isEmpty())
        throw readOnly();
    const int stored = d->storedCurrent();
    QVariantList values;
    values.reserve(d->fields.size());
    for (int column = 0; column < d->fields.size(); ++column)
        values.append(d->rows->editValue(stored, column));
    d->originalValues = values;
    d->editValues = values;
    d->setState(State::Edit);
}

void Dataset::post()
{
    if (d->state != State::Edit && d->state != State::Insert)
        return;
    const bool inserting = d->state == State::Insert;
    const QString &sql = inserting ? d->modifySql.insertSql : d->modifySql.updateSql;
    if (sql.isEmpty())
        throw readOnly();
    Transaction &transaction = d->tx();
    Statement &statement = d->prepared(inserting ? d->insertStatement : d->updateStatement, sql);
    // The master is refreshed only when the flag is set, it is open and it has a current row.
    Dataset *master = d->refreshMasterAfterPost && d->master && d->master->d->state != State::Inactive
                           && d->master->d->storedCurrent() >= 0
                          ? d->master.data()
                          : nullptr;
    bool refreshed = false;
    bool masterRefreshed = false;
    {
        // release() is reached only when the statement and both refreshes have succeeded; a throw
        // leaves the block without it.
        Savepoint savepoint(transaction);
        statement.execute(transaction, d->paramValues(statement, Private::Purpose::Modify));
        // An update that matches no row is an error. With a version column, the refresh looks up
        // the row with the values it had before editing.
        if (!inserting && statement.rowsAffected() == 0) {
            if (d->modifySql.versionColumn.isEmpty())
                throw Error(QStringLiteral("Güncellenecek kayıt bulunamadı; silinmiş olabilir."));
            // The version no longer matched: whether the row is still there
            // tells a change from a deletion.
            throw ConcurrentChange(d->runRefresh(Private::Purpose::Refresh) ? ConcurrentChange::Kind::Changed
                                                                            : ConcurrentChange::Kind::Deleted);
        }
        // The refresh reads the row as the server now holds it, with parameters taken from the
        // edit buffer. Without refresh SQL, refreshed stays false and the edit buffer is stored as
        // typed.
        refreshed = d->runRefresh(Private::Purpose::RefreshAfterPost);
        if (master)
            masterRefreshed = master->d->runRefresh(Private::Purpose::Refresh);
        savepoint.release();
    }

    // From here on nothing talks to the server.
    RowBuffer &rows = *d->rows;
    const unsigned char *refreshedRow = d->refreshStatement.row();
    if (inserting) {
        // Example: current 2, which maps to stored row 5, puts the new row at stored 5 and visible
        // 2, and the old row moves to 3.
        const int visibleAt = d->insertAtEnd ? recordCount() : d->current;
        const int storedAt = d->insertAtEnd ? rows.rowCount() : d->visible.storedRow(d->current);
        if (refreshed)
            rows.insert(storedAt, refreshedRow, d->refreshColumns);
        else
            rows.insert(storedAt, d->editValues);
        d->visible.inserted(storedAt, visibleAt);
        d->current = visibleAt;
        d->bof = d->eof = false;
        d->clearEdit();
        d->setState(State::Browse);
        emit rowInserted(visibleAt);
        emit currentChanged(d->current);
        emit afterPost();
    } else {
        const int stored = d->storedCurrent();
        if (refreshed)
            rows.replace(stored, refreshedRow, d->refreshColumns);
        else
            rows.replace(stored, d->editValues);
        d->clearEdit();
        d->setState(State::Browse);
        emit rowChanged(d->current);
        emit afterPost();
    }
    // The master's row is replaced only after this dataset's own signals, from its own refresh
    // statement.
    if (masterRefreshed) {
        master->d->rows->replace(master->d->storedCurrent(), master->d->refreshStatement.row(),
                                 master->d->refreshColumns);
        emit master->rowChanged(master->d->current);
    }
    // Only an insert moves to a new row, so only then do the details run again.
    if (inserting)
        d->detailsFollow();
}

// Works without the server. Ending an insert emits currentChanged and reruns the details, because
// insert had moved both to the new row.
void Dataset::cancel()
{
    const State was = d->state;
    if (was != State::Edit && was != State::Insert)
        return;
    d->clearEdit();
    d->setState(State::Browse);
    if (was == State::Insert)
        emit currentChanged(d->current);
    emit afterCancel();
    if (was == State::Insert)
        d->detailsFollow();
}

void Dataset::remove()
{
    d->loadWhenStale();
    d->requireOpen();
    fetchAll();
    if (d->state == State::Insert) {
        cancel();
        return;
    }
    if (recordCount() == 0)
        throw Error(QStringLiteral("Silinecek kayıt yok."));
    if (d->modifySql.deleteSql.isEmpty())
        throw readOnly();
    // Pending detail edits are posted before the row they hang on is deleted.
    for (const QPointer<Dataset> &detail : std::as_const(d->details)) {
        if (detail)
            detail->d->leaveRow();
    }
    Statement &statement = d->prepared(d->deleteStatement, d->modifySql.deleteSql);
    statement.execute(d->tx(), d->paramValues(statement, Private::Purpose::Delete));

    const int stored = d->storedCurrent();
    d->rows->remove(stored);
    const int removedAt = d->visible.removed(stored);
    d->clearEdit();
    d->setState(State::Browse);
    // Example: with three rows and current 2, removing it leaves current 1; removing the only row
    // gives -1, and bof and eof are both true.
    d->current = qMin(d->current, recordCount() - 1);
    d->eof = recordCount() == 0;
    d->bof = d->eof;
    emit rowRemoved(removedAt);
    emit currentChanged(d->current);
    emit afterDelete();
    d->detailsFollow();
}

// Returns false when the row has gone from the database. A row that is still there is replaced
// without rerunning the details.
bool Dataset::refresh()
{
    d->loadWhenStale();
    d->requireOpen();
    fetchAll();
    if (d->state != State::Browse)
        throw Error(QStringLiteral("Düzenlenmekte olan kayıt yeniden okunamaz."));
    if (d->current < 0)
        return true;
    if (d->modifySql.refreshSql.isEmpty()) {
        fullRefresh();
        return true;
    }
    const int stored = d->storedCurrent();
    if (d->runRefresh(Private::Purpose::Refresh)) {
        d->rows->replace(stored, d->refreshStatement.row(), d->refreshColumns);
        emit rowChanged(d->current);
        return true;
    }
    // The row is gone from the database: it goes from the dataset too.
    d->rows->remove(stored);
    const int removedAt = d->visible.removed(stored);
    d->current = qMin(d->current, recordCount() - 1);
    emit rowRemoved(removedAt);
    emit currentChanged(d->current);
    d->detailsFollow();
    return false;
}

void Dataset::fullRefresh()
{
    d->loadWhenStale();
    d->requireOpen();
    d->leaveRow();
    // The key is taken before the reload. A missing key field gives index -1 and no key, so the
    // dataset stays on the first row showRows chose.
    const int keyColumn = fieldIndex(d->keyField);
    const int stored = d->storedCurrent();
    const QVariant key = stored >= 0 && keyColumn >= 0 ? d->rows->value(stored, keyColumn) : QVariant();

    d->showRows(d->load());
    emit rowsReset();
    // The current row is found again by its key.
    const int found = key.isValid() ? d->visibleRowWithKey(keyColumn, key) : -1;
    if (found >= 0) {
        d->current = found;
        d->bof = found == 0;
    }
    emit currentChanged(d->current);
    d->detailsFollow();
}

// A loadOnRead dataset that is not editing is only marked stale. Otherwise the rows are read again
// but the edit buffer and state are kept.
void Dataset::reloadKeepingEdit()
{
    if (d->state == State::Inactive || d->stale)
        return;
    const bool editing = d->state == State::Edit || d->state == State::Insert;
    if (d->loadOnRead && !editing) {
        d->markStale();
        return;
    }
    const int keyColumn = fieldIndex(d->keyField);
    QVariant key;
    // In Edit the key comes from before editing, in Browse from the current row, and in Insert
    // from the edit buffer, for example a generator value.
    if (keyColumn >= 0 && d->state == State::Edit)
        key = d->originalValues.at(keyColumn);
    else if (keyColumn >= 0 && d->state == State::Browse && d->storedCurrent() >= 0)
        key = d->rows->value(d->storedCurrent(), keyColumn);
    else if (keyColumn >= 0 && d->state == State::Insert)
        key = d->editValues.at(keyColumn);

    d->showRows(d->load());
    emit rowsReset();
    // A key that ValueConvert::isNull takes as null skips the search, so showRows' first row stays
    // current.
    const int found = ValueConvert::isNull(key) ? -1 : d->visibleRowWithKey(keyColumn, key);
    if (found >= 0) {
        d->current = found;
        d->bof = found == 0;
        d->eof = false;
    }
    if (editing) {
        // A new row joins the others at the end when it is posted; where it
        // once stood has gone with the rows read again.
        d->insertAtEnd = true;
        // The edited row is no longer among the rows read, so it drops its originals and becomes
        // an insert, and post then adds it instead of updating it.
        if (d->state == State::Edit && found < 0) {
            d->originalValues.clear();
            d->setState(State::Insert);
        }
    }
    emit currentChanged(d->current);
}

} // namespace fb
