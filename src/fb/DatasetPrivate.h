#pragma once

#include "Dataset.h"
#include "RowBuffer.h"
#include "Statement.h"
#include "VisibleRows.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QVariantHash>

namespace fb {

// The inside of a Dataset: its statements, its rows and where it stands,
// the edit buffer, and the link to its master and details.
struct Dataset::Private
{
    // Which values a statement's parameters take (see resolveParam).
    enum class Purpose { Select, Modify, Delete, Refresh, RefreshAfterPost };

    Private(Dataset *owner, Transaction &transaction);

    Dataset *q;
    QPointer<Transaction> transaction;

    QString selectSql;
    ModifySql modifySql;
    QString keyField = QStringLiteral("ID");
    QString generator;
    QString generatorField = QStringLiteral("ID");
    bool refreshMasterAfterPost = false;
    bool loadOnRead = false;
    bool stale = false; // marked by the master, rows not read yet (loadOnRead)
    QVariantHash params; // upper-case names

    QPointer<DataSource> masterSource;
    QPointer<Dataset> master;
    QList<QPointer<Dataset>> details;
    QMetaObject::Connection sourceConnection;

    Statement select;
    Statement insertStatement;
    Statement updateStatement;
    Statement deleteStatement;
    Statement refreshStatement;
    Statement generatorStatement;
    std::vector<ResultColumn> refreshColumns; // where each field is in the refresh result

    State state = State::Inactive;
    QList<Field> fields;
    std::unique_ptr<RowBuffer> rows;
    VisibleRows visible;
    int current = -1; // visible row
    bool bof = true;
    bool eof = true;
    RowFilter filter;

    // Long enough to fetch thousands of rows, short enough that the window
    // never seems to hang between two slices.
    static constexpr qint64 SliceMs = 40;
    // Each batch of rows joining the visible ones costs the views work that
    // grows with the rows they hold (their headers walk every row), so the
    // slices of a long list join them a few times a second, not every turn.
    static constexpr qint64 JoinMs = 200;
    int firstRows = 0;   // setFetchInSlices
    bool fetching = false;
    QTimer sliceTimer;
    int joinedRows = 0;     // stored rows the filter has ruled on; those after are held back
    QElapsedTimer lastJoin; // when held back rows last joined the visible ones

    QVariantList editValues;
    QVariantList originalValues; // before editing
    bool insertAtEnd = false;
    quint64 storedRowsVersion = 0; // see Dataset::storedRowsVersion

    // --- state and position ---
    void requireOpen() const;
    Transaction &tx() const;
    void setState(State next);
    int storedCurrent() const { return current >= 0 ? visible.storedRow(current) : -1; }
    int column(const QString &name) const; // throws for an unknown field
    void showRows(std::unique_ptr<RowBuffer> loaded);
    void applyFilter();
    bool moveTo(int row);
    void clearEdit();

    // --- values ---
    QVariant currentValue(int column) const; // edit buffer while editing; blobs read
    QVariant masterValue(const QString &name) const;
    QVariant resolveParam(const QString &name, Purpose purpose) const;
    QVariantList paramValues(const Statement &statement, Purpose purpose) const;

    // --- statements ---
    Statement &prepared(Statement &statement, const QString &sql);
    std::unique_ptr<RowBuffer> load(bool inSlices = true); // every row, or the first ones when fetching in slices
    // Fetches into the stored rows until the cursor ends or, when given, the
    // deadline passes; the rows join the visible ones as the filter admits
    // them, at once or, with `mayHoldBack`, once JoinMs have passed since
    // the last rows joined (and always with the last slice).
    void fetchMore(qint64 deadlineMs, bool mayHoldBack = false);
    void joinStoredRows(); // the held back rows join the visible ones
    // The visible row whose key column holds `key`, -1 when none; a list
    // fetched in slices reads on only as far as that row.
    int visibleRowWithKey(int keyColumn, const QVariant &key);
    void fetchSlice(); // the timer's turn
    void stopFetching() noexcept;
    bool runRefresh(Purpose purpose); // true when the refresh statement found the row
    qint64 nextGeneratorValue();
    void releaseStatements() noexcept;
    void forgetStatements() noexcept; // the connection was lost
    QByteArray readBlob(const ISC_QUAD &id) const;

    // --- master and details ---
    void attachToMaster(Dataset *newMaster);
    void leaveRow();       // posts pending edits here and in the details
    void detailsFollow();  // details run again for the current row
    void detailsClose();
    void requery();        // runs the select again from the first row
    void markStale();      // a loadOnRead detail's master moved
    void loadWhenStale();  // every reader calls this first
};

} // namespace fb
