/*
 * Holds the working parts of a Dataset: six prepared statements, the RowBuffer of stored rows, the
 * VisibleRows map that a filter builds over it, the current visible row and the edit buffer. load
 * runs the select and, when firstRows is set, returns after that many rows; a zero-interval timer
 * then runs fetchSlice and fetchMore, which append stored rows and join them to the visible ones
 * now and then. resolveParam gives each statement parameter a value by name, according to the
 * Purpose. Masters and details are linked through master and details: leaveRow posts pending edits
 * down the tree and detailsFollow reloads the details or marks them stale. Readers call
 * loadWhenStale first, so a stale detail reads its rows before use.
 */
#include "DatasetPrivate.h"

#include "BlobId.h"
#include "BlobIo.h"
#include "DataSource.h"
#include "Database.h"
#include "Error.h"
#include "Transaction.h"
#include "ValueConvert.h"

#include <QElapsedTimer>
#include <exception>

namespace fb {

// rows starts as an empty RowBuffer, so it is never null before the first load.
Dataset::Private::Private(Dataset *owner, Transaction &t)
    : q(owner)
    , transaction(&t)
    , rows(std::make_unique<RowBuffer>())
{
    // Each turn of the event loop fetches one slice, then lets the window
    // paint and answer before the next.
    sliceTimer.setInterval(0);
    // owner is the connection's context, so the slot that captures this stops with the Dataset.
    QObject::connect(&sliceTimer, &QTimer::timeout, owner, [this] { fetchSlice(); });
}

void Dataset::Private::requireOpen() const
{
    if (state == State::Inactive)
        throw Error(QStringLiteral("Kayıtlar kapalı."));
}

// transaction is a QPointer, so it becomes null once the Transaction object is destroyed; every
// server call goes through here and throws then.
Transaction &Dataset::Private::tx() const
{
    if (!transaction)
        throw Error(QStringLiteral("Kayıtların bağlı olduğu işlem artık yok."));
    return *transaction;
}

// Emits only on a real change, so a repeated setState is silent.
void Dataset::Private::setState(State next)
{
    if (state == next)
        return;
    state = next;
    emit q->stateChanged(next);
}

int Dataset::Private::column(const QString &name) const
{
    const int index = q->fieldIndex(name);
    if (index < 0)
        throw Error(QStringLiteral("\"%1\" alanı bulunamadı.").arg(name));
    return index;
}

// Takes ownership of the loaded rows and moves to the first visible row, or -1 when none is
// visible. bof is always true after this, and eof is true only when nothing is visible.
void Dataset::Private::showRows(std::unique_ptr<RowBuffer> loaded)
{
    rows = std::move(loaded);
    ++storedRowsVersion;
    applyFilter();
    current = visible.count() > 0 ? 0 : -1;
    bof = true;
    eof = visible.count() == 0;
}

// joinedRows is reset to every stored row and lastJoin is restarted, so rows fetched later are the
// only ones held back.
void Dataset::Private::applyFilter()
{
    // The filter rules on every stored row, those held back included.
    joinedRows = rows->rowCount();
    lastJoin.start();
    if (!filter) {
        visible.showAll(rows->rowCount());
        return;
    }
    // Each test asks the buffer to prefetch the row 16 places ahead of the one the filter is about
    // to read.
    constexpr int PrefetchDistance = 16;
    std::vector<int> admitted;
    for (int row = 0; row < rows->rowCount(); ++row) {
        rows->prefetch(row + PrefetchDistance);
        if (filter(RowView(*rows, row)))
            admitted.push_back(row);
    }
    visible.showOnly(std::move(admitted));
}

// leaveRow runs before the range check, so even a move that fails posts pending edits. A move to
// the row already current clears bof and eof but emits nothing.
bool Dataset::Private::moveTo(int row)
{
    if (state == State::Inactive)
        return false;
    leaveRow();
    if (row < 0 || row >= visible.count())
        return false;
    bof = eof = false;
    if (row == current)
        return true;
    current = row;
    emit q->currentChanged(current);
    detailsFollow();
    return true;
}

void Dataset::Private::clearEdit()
{
    editValues.clear();
    originalValues.clear();
}

// While editing, a BlobId in the edit buffer is read from the server. A TextBlob field comes back
// as a QString decoded from UTF-8 and any other blob as a QByteArray. In Browse the stored row is
// read, and with no current row the result is an invalid QVariant.
QVariant Dataset::Private::currentValue(int column) const
{
    if (state == State::Edit || state == State::Insert) {
        const QVariant &value = editValues.at(column);
        if (value.typeId() != qMetaTypeId<BlobId>())
            return value;
        const QByteArray data = readBlob(value.value<BlobId>().quad);
        if (fields.at(column).type == Field::Type::TextBlob)
            return QString::fromUtf8(data);
        return data;
    }
    const int stored = storedCurrent();
    return stored >= 0 ? rows->value(stored, column) : QVariant();
}

QVariant Dataset::Private::masterValue(const QString &name) const
{
    // Gives an invalid QVariant when there is no master, the master is closed, or it has no field
    // of that name.
    if (!master || !master->isOpen())
        return {};
    const int index = master->fieldIndex(name);
    return index >= 0 ? master->d->currentValue(index) : QVariant();
}

// The order in which a parameter name finds its value:
// - select: a value given with setParam, else the master's current row;
// - refresh: the select's own parameters as in the select (so ":id" of a
//   detail stays the master's key), then as for modify;
// - modify/delete: OLD_<col> the row before editing, <col> the edited row,
//   then setParam, then the master's current row.
// After a post the refresh reads the row as posted, so OLD_<col> is the new value.
QVariant Dataset::Private::resolveParam(const QString &name, Purpose purpose) const
{
    // params is searched by the exact name, so the casing must match the stored keys.
    const auto explicitOrMaster = [&] {
        const auto it = params.constFind(name);
        return it != params.cend() ? it.value() : masterValue(name);
    };
    const bool refreshing = purpose == Purpose::Refresh || purpose == Purpose::RefreshAfterPost;
    if (purpose == Purpose::Select || (refreshing && select.paramNames().contains(name)))
        return explicitOrMaster();

    const bool editing = state == State::Edit || state == State::Insert;
    // Modify and RefreshAfterPost read the edit buffer while editing. Delete and Refresh always
    // read the stored current row.
    const bool fromEdit = editing && (purpose == Purpose::Modify || purpose == Purpose::RefreshAfterPost);
    const int stored = storedCurrent();
    const auto rowValue = [&](int column) {
        if (fromEdit)
            return editValues.at(column);
        return stored >= 0 ? rows->editValue(stored, column) : QVariant();
    };

    // name.mid(4) drops the prefix, so OLD_PRICE looks up PRICE. When the rest is no field, the
    // whole name is tried as a field and then as a setParam or master value.
    if (name.startsWith(QLatin1String("OLD_"))) {
        const int column = q->fieldIndex(name.mid(4));
        if (column >= 0) {
            // Only an update in Edit uses originalValues; in Insert they are empty, so the edit
            // buffer stands in.
            if (purpose == Purpose::Modify && state == State::Edit)
                return originalValues.at(column);
            return rowValue(column);
        }
    }
    const int column = q->fieldIndex(name);
    if (column >= 0)
        return rowValue(column);
    return explicitOrMaster();
}

// One value per parameter name, in the statement's own order, so the positions line up with its
// placeholders.
QVariantList Dataset::Private::paramValues(const Statement &statement, Purpose purpose) const
{
    QVariantList values;
    values.reserve(statement.paramNames().size());
    for (const QString &name : statement.paramNames())
        values.append(resolveParam(name, purpose));
    return values;
}

// A statement is prepared once and reused. For the refresh statement, each dataset field is mapped
// to the result column of the same name; a field the refresh does not return keeps a default
// ResultColumn.
Statement &Dataset::Private::prepared(Statement &statement, const QString &sql)
{
    if (statement.isPrepared())
        return statement;
    statement.prepare(tx(), sql);
    if (&statement == &refreshStatement) {
        const ResultLayout &result = statement.result();
        refreshColumns.assign(size_t(fields.size()), ResultColumn{});
        for (int i = 0; i < fields.size(); ++i) {
            const int found = result.fieldIndex(fields.at(i).name);
            if (found >= 0)
                refreshColumns[size_t(i)] = result.columns()[size_t(found)];
        }
    }
    return statement;
}

std::unique_ptr<RowBuffer> Dataset::Private::load(bool inSlices)
{
    // The select statement is reused, so a cursor still fetching slices is closed first.
    stopFetching();
    if (!select.isPrepared()) {
        if (selectSql.trimmed().isEmpty())
            throw Error(QStringLiteral("Kayıtları okuyacak sorgu tanımlanmamış."));
        prepared(select, selectSql);
        fields = select.result().fields();
        // The refresh column map was built against the old fields; releasing the statement makes
        // the next prepared call rebuild it.
        refreshStatement.release(); // its column map follows the fields
    }
    select.execute(tx(), paramValues(select, Purpose::Select));
    auto loaded = std::make_unique<RowBuffer>(
        fields, select.result().columns(), [this](const ISC_QUAD &id) { return readBlob(id); });
    // Example: with firstRows 100 and inSlices, the loop stops at 100 rows and the timer starts.
    // If the cursor held exactly 100 rows, the first slice finds none and stops fetching. A limit
    // of -1 never equals a row count, so a full read never starts the timer.
    const int limit = inSlices && firstRows > 0 ? firstRows : -1;
    while ((limit < 0 || loaded->rowCount() < limit) && select.fetch())
        loaded->append(select.row());
    if (loaded->rowCount() == limit) {
        fetching = true;
        sliceTimer.start();
    }
    return loaded;
}

// When the search passes the last visible row while slices are still coming, it fetches them at
// once with the SliceMs deadline until the key turns up or the cursor ends. Keys are compared with
// QVariant equality.
int Dataset::Private::visibleRowWithKey(int keyColumn, const QVariant &key)
{
    for (int row = 0;; ++row) {
        while (row >= visible.count() && fetching)
            fetchMore(SliceMs);
        if (row >= visible.count())
            return -1;
        if (rows->value(visible.storedRow(row), keyColumn) == key)
            return row;
    }
}

// A negative deadline reads to the end of the cursor. A failure is kept rather than thrown at
// once, so rows already appended still join and fetchProgress is still emitted before it is
// rethrown.
void Dataset::Private::fetchMore(qint64 deadlineMs, bool mayHoldBack)
{
    const int firstStored = rows->rowCount();
    // Looking at the clock costs more than packing a row.
    constexpr int RowsBetweenClockReadings = 64;
    QElapsedTimer clock;
    clock.start();
    std::exception_ptr failure;
    try {
        bool more = false;
        while ((more = select.fetch())) {
            rows->append(select.row());
            if (deadlineMs >= 0 && rows->rowCount() % RowsBetweenClockReadings == 0 && clock.elapsed() >= deadlineMs)
                break;
        }
        if (!more)
            stopFetching();
    } catch (...) {
        stopFetching();
        failure = std::current_exception();
    }

    if (rows->rowCount() > firstStored)
        ++storedRowsVersion;
    // Rows join at once unless holding back is allowed, fetching goes on, nothing failed and fewer
    // than JoinMs have passed since the last join.
    if (!mayHoldBack || !fetching || failure || lastJoin.elapsed() >= JoinMs)
        joinStoredRows();
    emit q->fetchProgress(rows->rowCount());
    if (failure)
        std::rethrow_exception(failure);
    if (!fetching)
        emit q->fetchFinished();
}

// Only stored rows from joinedRows on are tested. When the visible rows grow and there was no
// current row, the first one becomes current, with bof set and the details following it.
void Dataset::Private::joinStoredRows()
{
    const int firstVisible = visible.count();
    for (int row = joinedRows; row < rows->rowCount(); ++row)
        visible.appended(row, !filter || filter(RowView(*rows, row)));
    joinedRows = rows->rowCount();
    lastJoin.start();
    if (visible.count() > firstVisible) {
        emit q->rowsAppended(firstVisible, visible.count() - 1);
        if (current < 0) {
            current = 0;
            bof = true;
            eof = false;
            emit q->currentChanged(current);
            detailsFollow();
        }
    }
}

// A timer slot has no caller to throw to, so an Error is reported through fetchFailed; fetchMore
// has already stopped fetching by then.
void Dataset::Private::fetchSlice()
{
    try {
        fetchMore(SliceMs, true);
    } catch (const Error &error) {
        emit q->fetchFailed(error.message());
    }
}

// Returns at once when nothing is fetching, so it can be called any number of times.
void Dataset::Private::stopFetching() noexcept
{
    if (!fetching)
        return;
    fetching = false;
    sliceTimer.stop();
    select.closeCursor();
}

// Returns false without a refresh SQL and otherwise reads only the first row the statement gives.
bool Dataset::Private::runRefresh(Purpose purpose)
{
    if (modifySql.refreshSql.isEmpty())
        return false;
    Statement &statement = prepared(refreshStatement, modifySql.refreshSql);
    statement.execute(tx(), paramValues(statement, purpose));
    const bool found = statement.fetch();
    statement.closeCursor(); // the fetched row stays in the statement's buffer
    return found;
}

// The statement text is built from generator when the statement is first prepared, and column 0 of
// its single row is read as a 64-bit integer.
qint64 Dataset::Private::nextGeneratorValue()
{
    Statement &statement = prepared(
        generatorStatement,
        QLatin1String("SELECT NEXT VALUE FOR ") + generator + QLatin1String(" FROM RDB$DATABASE"));
    statement.execute(tx(), {});
    if (!statement.fetch())
        throw Error(QStringLiteral("%1 sayacı değer vermedi.").arg(generator));
    const qint64 value = statement.value(0).toLongLong();
    statement.closeCursor();
    return value;
}

void Dataset::Private::releaseStatements() noexcept
{
    select.release();
    insertStatement.release();
    updateStatement.release();
    deleteStatement.release();
    refreshStatement.release();
    generatorStatement.release();
}

void Dataset::Private::forgetStatements() noexcept
{
    select.forget();
    insertStatement.forget();
    updateStatement.forget();
    deleteStatement.forget();
    refreshStatement.forget();
    generatorStatement.forget();
}

// Blobs are read in the dataset's own transaction, so this throws through tx once that transaction
// is gone.
QByteArray Dataset::Private::readBlob(const ISC_QUAD &id) const
{
    Transaction &t = tx();
    return BlobIo::read(t.database().attachment(), t.handle(), id);
}

// Leaving the old master's list first keeps a dataset in at most one master's details. A dataset
// made its own master is not added to its own list, which would make leaveRow and detailsFollow
// call themselves without end.
void Dataset::Private::attachToMaster(Dataset *newMaster)
{
    if (master)
        master->d->details.removeAll(q);
    master = newMaster;
    if (newMaster && newMaster != q)
        newMaster->d->details.append(q);
}

// A failing post throws before any detail is reached. The details list is copied, so calls into
// the details cannot change the list being walked.
void Dataset::Private::leaveRow()
{
    if (state == State::Edit || state == State::Insert)
        q->post();
    const auto followers = details;
    for (const QPointer<Dataset> &detail : followers) {
        if (detail)
            detail->d->leaveRow();
    }
}

// A loadOnRead detail is only marked stale; an open detail runs its select again, and a closed one
// is opened.
void Dataset::Private::detailsFollow()
{
    const auto followers = details;
    for (const QPointer<Dataset> &detail : followers) {
        if (!detail)
            continue;
        if (detail->d->loadOnRead)
            detail->d->markStale();
        else if (detail->isOpen())
            detail->d->requery();
        else
            detail->open();
    }
}

void Dataset::Private::detailsClose()
{
    const auto followers = details;
    for (const QPointer<Dataset> &detail : followers) {
        if (detail)
            detail->close();
    }
}

void Dataset::Private::requery()
{
    // Loading comes before clearing the edit, so a failing select leaves the state, edit buffer
    // and rows as they were.
    auto loaded = load();
    clearEdit();
    setState(State::Browse);
    showRows(std::move(loaded));
    emit q->rowsReset();
    emit q->currentChanged(current);
    emit q->afterOpen();
    detailsFollow();
}

// The dataset reports Browse while its rows still belong to the old master row; loadWhenStale
// reads the new ones before anything uses them.
void Dataset::Private::markStale()
{
    stale = true;
    setState(State::Browse);
}

void Dataset::Private::loadWhenStale()
{
    if (!stale)
        return;
    // Clearing the flag first keeps the reader calls from the signals that requery emits from
    // starting a second reload. Setting it again on failure lets the next reader retry.
    stale = false;
    try {
        requery();
    } catch (...) {
        stale = true;
        throw;
    }
}

} // namespace fb
