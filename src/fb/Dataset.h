#pragma once

#include "Decimal.h"
#include "Field.h"
#include "ModifySql.h"
#include "RowView.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <memory>

namespace fb {

class DataSource;
class RowBuffer;
class Transaction;

// A select statement's rows held in a compact buffer, with a current row and
// the edit cycle of the program's data-access components:
//
// - open() runs the select in the dataset's transaction and loads every row.
// - insert()/append() create a new row in the edit buffer and draw the
//   generator value into the key at once; edit() edits the current row, and
//   on an empty dataset inserts instead. The new row joins the rows at
//   post(): until then recordCount() does not count it and currentRow()
//   stays where it was (value() reads the edit buffer).
// - Moving, refreshing fully or filtering while editing posts first; so does
//   a detail whose master moves (a failing post stops the master where it is).
// - post() executes the insert or update statement at once inside the
//   transaction (nothing is cached), then re-reads the row through the
//   refresh statement, all under a savepoint. An update that finds no row
//   fails; with a version column in the modify statements (ModifySql) it
//   fails with ConcurrentChange, telling a row changed elsewhere from one
//   deleted. remove() executes the delete statement at once. refresh()
//   drops a row the database no longer has and then returns false; without
//   a refresh statement it runs fullRefresh().
// - A statement that fails throws Error with the client's text and leaves the
//   dataset exactly as it was before the call (state, edit buffer, rows).
// - Statement parameters are resolved by name: OLD_<col> is the value of
//   <col> before editing (for an insert, the new value); <col> a column of
//   the row is its edited value; a name set with setParam() takes that value;
//   any other name is looked up in the master data source's current row
//   (":id" of a detail dataset). In the refresh statement the select's own
//   parameters keep their select values, so a detail's ":id" stays the
//   master's key there even though the detail has an ID column of its own.
// - A detail dataset (setMasterSource) runs again whenever its master opens,
//   moves to another row (an inserted one included) or is fully refreshed,
//   and closes with it. With setRefreshMasterAfterPost the master's stored
//   current row is re-read after each post; a master being edited keeps its
//   edit buffer.
// - A filter (setFilter) is a predicate over the loaded rows; every reader of
//   the dataset (navigation, recordCount, value(row, col), signals) sees only
//   the rows it admits.
// - With setFetchInSlices(n) open() returns after the first n rows and the
//   rest arrive from the event loop in slices of a few milliseconds each
//   (rowsAppended, fetchProgress, then fetchFinished), so a long list shows at
//   once and the window keeps answering. Readers see the rows loaded so far;
//   rows a filter hides are held back from them as they arrive. Whatever
//   needs every row fetches the rest first: last(), next() past the loaded
//   rows, locate() when the loaded rows hold no match, editing, refresh() and
//   fullRefresh(); others call fetchAll(), or fetchFor() a slice at a time. close() and a new select drop the
//   rows not fetched yet.
//
// Row numbers in this API are positions among the visible rows, 0-based.
class Dataset : public QObject
{
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    Q_ENUM(State)

    enum LocateOption { NoLocateOptions = 0, CaseInsensitive = 1, PartialKey = 2 };
    Q_DECLARE_FLAGS(LocateOptions, LocateOption)

    using RowFilter = std::function<bool(const RowView &)>;

    explicit Dataset(Transaction &transaction, QObject *parent = nullptr);
    ~Dataset() override;

    Transaction &transaction() const { return *m_transaction; }

    // --- configuration (while closed) ---
    void setSelectSql(const QString &sql);
    QString selectSql() const;
    void setModifySql(const ModifySql &sql); // empty texts: read only
    const ModifySql &modifySql() const;
    void setKeyField(const QString &field);  // "ID" unless set
    void setGenerator(const QString &generator, const QString &field = QStringLiteral("ID"));
    void setMasterSource(DataSource *master);
    DataSource *masterSource() const;
    void setRefreshMasterAfterPost(bool on); // master's current row re-read after each post
    // A detail that nothing may read between two moves of its master: the
    // master's opening and moves only mark it, and it runs its select when it
    // is next read (any reader below). It counts as open all the while.
    void setLoadOnRead(bool on);
    void setParam(const QString &name, const QVariant &value);
    // 0 (the default): open() loads every row before it returns.
    void setFetchInSlices(int firstRows);

    // --- opening ---
    void open();   // throws Error; no-op when open
    void close();
    bool isOpen() const { return state() != State::Inactive; }
    State state() const;
    void fullRefresh(); // runs the select again, keeps the current row by key when it can
    // After a reconnect: the rows as the database now holds them, read
    // without posting first. A row being edited stays in edit with its typed
    // values; an edited row the database no longer has (its insert went with
    // a lost transaction) becomes an insert of those values again, so the
    // next post stores it. Details are not followed: reload them after their
    // master. A detail that loads on read is only marked to load again.
    void reloadKeepingEdit();
    bool isFetching() const; // rows are still arriving from the event loop
    void fetchAll();         // fetches the rest now; throws Error
    // Fetches on for about `milliseconds` now, for a reader that walks the
    // rows as they come rather than waiting for all; throws Error.
    void fetchFor(qint64 milliseconds);

    // --- navigation over visible rows ---
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    int currentRow() const; // -1 when empty or closed
    bool bof() const;       // set by first() and by prior() on the first row
    bool eof() const;       // set by last() and by next() on the last row
    void first();
    void last();
    void next();
    void prior();
    bool moveTo(int row);
    bool locate(const QString &field, const QVariant &value, LocateOptions options = NoLocateOptions);

    // --- fields of the current row (the edit buffer while editing) ---
    const QList<Field> &fields() const;
    int fieldIndex(const QString &name) const; // case-insensitive; -1 when absent
    QVariant value(int column) const;
    QVariant value(const QString &name) const; // throws Error for an unknown field
    bool isNull(const QString &name) const;
    QString text(const QString &name) const;
    qint64 integer(const QString &name) const;
    double number(const QString &name) const;
    QDate date(const QString &name) const;
    Decimal decimal(const QString &name) const;
    void setValue(const QString &name, const QVariant &value); // Edit or Insert only

    // any visible row, for views
    RowView row(int row) const;
    QVariant value(int row, int column) const;

    // --- editing ---
    void insert(); // before the current row
    void append(); // at the end
    void edit();
    void post();
    void cancel();
    void remove();
    // Re-reads the current row through the refresh statement; false when
    // the database no longer has it (it is gone from the rows too).
    bool refresh();

    // --- filter ---
    void setFilter(RowFilter filter);
    void clearFilter();
    bool isFiltered() const;

    // --- stored rows: every loaded row, whatever the filter admits ---
    int storedRowCount() const;
    int storedRow(int row) const;       // of a visible row; -1 when out of range
    int visibleRow(int storedRow) const; // -1 when the filter hides it
    // Changes whenever rows are loaded, added, removed or changed, never
    // through a filter: what was worked out from the stored rows under one
    // version holds under another filter too.
    quint64 storedRowsVersion() const;

    // Bytes held by the row buffer (for the memory figures).
    qint64 bufferBytes() const;

signals:
    void stateChanged(fb::Dataset::State state);
    void currentChanged(int row);    // the current row moved (or its identity changed)
    void rowsReset();                // opened, closed, refreshed or refiltered
    void rowInserted(int row);
    void rowRemoved(int row);
    void rowChanged(int row);        // posted or refreshed in place
    void fieldChanged(int column);   // setValue in the edit buffer
    void afterOpen();
    void afterPost();
    void afterDelete();
    void afterCancel();
    // Rows fetched in slices: `first`..`last` are the visible rows they added.
    void rowsAppended(int first, int last);
    void fetchProgress(int storedRows);
    void fetchFinished();
    // A slice failed: the rows fetched so far stay, the rest are not read.
    void fetchFailed(const QString &message);

private:
    struct Private;
    std::unique_ptr<Private> d;
    Transaction *m_transaction;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Dataset::LocateOptions)

} // namespace fb
