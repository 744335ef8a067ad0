/*
 * Implements the dataset's public surface over its private part, which holds the row buffer, the
 * visible-row map a filter builds, the state, the current row and the edit buffer. Most readers
 * first call loadWhenStale(), so a detail marked stale runs its select before anything is read
 * from it. Navigation and row readers turn visible row numbers into stored ones through the
 * visible map before they reach the row buffer. In Browse state the typed readers go straight to
 * the buffer; in Edit or Insert they read the edit buffer through currentValue().
 */
#include "Dataset.h"

#include "DataSource.h"
#include "Database.h"
#include "DatasetPrivate.h"
#include "Error.h"
#include "Transaction.h"
#include "ValueConvert.h"
#include "text/TurkishCase.h"

namespace fb {

Dataset::Dataset(Transaction &transaction, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this, transaction))
    , m_transaction(&transaction)
{
    // Closing comes before releasing the statements, so fetching has stopped and the rows are
    // dropped while the statements still exist.
    connect(&transaction.database(), &Database::aboutToClose, this, [this] {
        close();
        d->releaseStatements();
    });
    // With the attachment gone there is no server to ask: statements are only forgotten and slice
    // fetching stops, while the rows and the state stay for the reconnect.
    connect(&transaction.database(), &Database::attachmentDropped, this, [this] {
        d->forgetStatements();
        d->stopFetching();
    });
    // Loading and closing count in showRows() and close(); a filter does not count.
    const auto storedRowsChanged = [this] { ++d->storedRowsVersion; };
    // Only inserts, removals and in-place changes raise the version through these signals. close()
    // raises it itself, and setFilter emits only rowsReset, so refiltering leaves the version as
    // it was.
    connect(this, &Dataset::rowInserted, this, storedRowsChanged);
    connect(this, &Dataset::rowRemoved, this, storedRowsChanged);
    connect(this, &Dataset::rowChanged, this, storedRowsChanged);
}

Dataset::~Dataset()
{
    d->attachToMaster(nullptr);
}

// --- configuration ---

void Dataset::setSelectSql(const QString &sql)
{
    // Closing drops the rows the old select loaded; releasing the prepared select makes the next
    // open() prepare the new text.
    close();
    d->selectSql = sql;
    d->select.release();
}

QString Dataset::selectSql() const
{
    return d->selectSql;
}

void Dataset::setModifySql(const ModifySql &sql)
{
    // Each of the four modify statements is prepared again from the new texts on its next use.
    d->modifySql = sql;
    d->insertStatement.release();
    d->updateStatement.release();
    d->deleteStatement.release();
    d->refreshStatement.release();
}

const ModifySql &Dataset::modifySql() const
{
    return d->modifySql;
}

void Dataset::setKeyField(const QString &field)
{
    d->keyField = field;
}

void Dataset::setGenerator(const QString &generator, const QString &field)
{
    d->generator = generator;
    d->generatorField = field;
    // The generator statement is prepared again from the new name on its next use.
    d->generatorStatement.release();
}

void Dataset::setMasterSource(DataSource *master)
{
    // The old source's connection is cut first, so a source that is no longer the master cannot
    // re-attach this detail to its dataset.
    disconnect(d->sourceConnection);
    d->masterSource = master;
    d->attachToMaster(master ? master->dataset() : nullptr);
    if (master) {
        d->sourceConnection = connect(master, &DataSource::datasetChanged, this,
                                      [this](Dataset *dataset) { d->attachToMaster(dataset); });
    }
}

DataSource *Dataset::masterSource() const
{
    return d->masterSource;
}

void Dataset::setRefreshMasterAfterPost(bool on)
{
    d->refreshMasterAfterPost = on;
}

void Dataset::setLoadOnRead(bool on)
{
    d->loadOnRead = on;
}

void Dataset::setParam(const QString &name, const QVariant &value)
{
    // Names are kept upper-cased, so "id" and "ID" set the same parameter; setting a name again
    // replaces its value.
    d->params.insert(name.toUpper(), value);
}

void Dataset::setFetchInSlices(int firstRows)
{
    // A negative count becomes 0, which makes open() load every row.
    d->firstRows = qMax(0, firstRows);
}

// --- opening ---

void Dataset::open()
{
    if (d->state != State::Inactive)
        return;
    // The state turns to Browse before the signals, so listeners see an open dataset, and details
    // follow only after the master has its current row.
    d->showRows(d->load());
    d->setState(State::Browse);
    emit rowsReset();
    emit currentChanged(d->current);
    emit afterOpen();
    d->detailsFollow();
}

void Dataset::close()
{
    if (d->state == State::Inactive)
        return;
    // The stale mark is cleared too, so a closed load-on-read detail does not run its select on
    // the next read.
    d->stopFetching();
    d->stale = false;
    d->clearEdit();
    d->rows = std::make_unique<RowBuffer>();
    // Raised here directly, because closing emits rowsReset rather than a rowRemoved for each row.
    ++d->storedRowsVersion;
    d->visible.showAll(0);
    d->current = -1;
    d->bof = d->eof = true;
    d->setState(State::Inactive);
    emit rowsReset();
    emit currentChanged(-1);
    d->detailsClose();
}

Dataset::State Dataset::state() const
{
    return d->state;
}

bool Dataset::isFetching() const
{
    return d->fetching;
}

void Dataset::fetchAll()
{
    // Only while rows are still arriving; -1 asks for every remaining row. fetchFor passes its
    // time clamped at 0, so fetchFor(-5) fetches with a budget of 0 ms.
    if (d->fetching)
        d->fetchMore(-1);
}

void Dataset::fetchFor(qint64 milliseconds)
{
    if (d->fetching)
        d->fetchMore(qMax<qint64>(0, milliseconds));
}

// --- navigation ---

int Dataset::recordCount() const
{
    d->loadWhenStale();
    return d->visible.count();
}

int Dataset::currentRow() const
{
    d->loadWhenStale();
    return d->current;
}

bool Dataset::bof() const
{
    d->loadWhenStale();
    return d->bof;
}

bool Dataset::eof() const
{
    d->loadWhenStale();
    return d->eof;
}

void Dataset::first()
{
    d->loadWhenStale();
    d->requireOpen();
    d->leaveRow();
    d->moveTo(0);
    d->bof = true;
    // On an empty dataset moveTo(0) finds no row, and bof and eof are both true.
    d->eof = recordCount() == 0;
}

void Dataset::last()
{
    d->loadWhenStale();
    d->requireOpen();
    // Every row is fetched first so the row reached is truly the last one; with no rows moveTo(-1)
    // is asked and bof ends true.
    fetchAll();
    d->leaveRow();
    d->moveTo(recordCount() - 1);
    d->eof = true;
    d->bof = recordCount() == 0;
}

void Dataset::next()
{
    d->loadWhenStale();
    d->requireOpen();
    d->leaveRow();
    // The rest is fetched only at the end of the loaded rows: with 50 loaded and the current row
    // 49, fetchAll brings, say, 120 and the move goes to row 50. With nothing beyond, the current
    // row stays and eof is set.
    if (d->current + 1 >= recordCount())
        fetchAll();
    if (d->current + 1 < recordCount())
        d->moveTo(d->current + 1);
    else
        d->eof = true;
}

void Dataset::prior()
{
    d->loadWhenStale();
    d->requireOpen();
    d->leaveRow();
    // On row 0 the current row stays and only bof is set.
    if (d->current > 0)
        d->moveTo(d->current - 1);
    else
        d->bof = true;
}

bool Dataset::moveTo(int row)
{
    d->loadWhenStale();
    return d->moveTo(row);
}

bool Dataset::locate(const QString &field, const QVariant &value, LocateOptions options)
{
    d->loadWhenStale();
    if (d->state == State::Inactive)
        return false;
    const int column = d->column(field);
    d->leaveRow();
    const Field &f = d->fields.at(column);
    // The search is textual when the field holds text or the value given is a string, so a numeric
    // field searched with the string "12" is compared against its displayed text.
    const bool textual = f.type == Field::Type::Text || f.type == Field::Type::TextBlob
                      || value.typeId() == QMetaType::QString;
    const bool caseInsensitive = options.testFlag(CaseInsensitive);
    const bool prefix = options.testFlag(PartialKey);
    const QString key = caseInsensitive ? TurkishCase::fold(value.toString()) : value.toString();
    const bool wantNull = ValueConvert::isNull(value);
    const RowBuffer &rows = *d->rows;

    const auto matches = [&](int stored) {
        // A null row matches only a null search value, and a null search value matches nothing
        // else.
        if (rows.isNull(stored, column))
            return wantNull;
        if (wantNull)
            return false;
        if (textual) {
            // Text columns are compared in place as a view; other types are turned into text, held
            // in owned for the length of the comparison.
            const QString owned = f.type == Field::Type::Text ? QString() : rows.text(stored, column);
            const QStringView text = f.type == Field::Type::Text ? rows.rawText(stored, column)
                                                                 : QStringView(owned);
            if (caseInsensitive)
                return TurkishCase::matches(text, key, prefix);
            return prefix ? text.startsWith(key) : text == key;
        }
        switch (f.type) {
        case Field::Type::Integer:
        case Field::Type::Decimal:
            // Integer and decimal columns compare as Decimal at the field's scale, so the
            // comparison is exact rather than through doubles.
            return rows.decimal(stored, column) == ValueConvert::decimalOf(value, f.scale);
        case Field::Type::Float: return rows.number(stored, column) == value.toDouble();
        case Field::Type::Date: return rows.date(stored, column) == value.toDate();
        default: return rows.value(stored, column) == value;
        }
    };
    // The rows at hand are searched before the rest are fetched.
    for (int row = 0;; ++row) {
        // The loaded rows are scanned first; on reaching their end while fetching, the rest is
        // fetched and the scan goes on from the same row. Without a match it returns false, the
        // current row left where leaveRow() left it.
        if (row >= recordCount() && d->fetching)
            fetchAll();
        if (row >= recordCount())
            return false;
        if (matches(d->visible.storedRow(row)))
            return d->moveTo(row);
    }
}

// --- fields ---

const QList<Field> &Dataset::fields() const
{
    d->loadWhenStale();
    return d->fields;
}

int Dataset::fieldIndex(const QString &name) const
{
    d->loadWhenStale();
    for (int i = 0; i < d->fields.size(); ++i) {
        // The first field whose name matches, ignoring case, wins.
        if (d->fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant Dataset::value(int column) const
{
    d->loadWhenStale();
    // An index out of range yields an invalid QVariant, where the readers by name go through
    // column() instead.
    if (column < 0 || column >= d->fields.size())
        return {};
    return d->currentValue(column);
}

QVariant Dataset::value(const QString &name) const
{
    return d->currentValue(d->column(name));
}

bool Dataset::isNull(const QString &name) const
{
    const int column = d->column(name);
    // While editing, null is decided from the edit buffer; in Browse, no current row counts as
    // null.
    if (d->state == State::Edit || d->state == State::Insert)
        return ValueConvert::isNull(d->editValues.at(column));
    const int stored = d->storedCurrent();
    return stored < 0 || d->rows->isNull(stored, column);
}

QString Dataset::text(const QString &name) const
{
    const int column = d->column(name);
    const int stored = d->storedCurrent();
    // Browse with a current row formats straight from the buffer; otherwise the edit value, or
    // whatever currentValue() gives, is formatted through displayText for the field.
    if (d->state == State::Browse && stored >= 0)
        return d->rows->text(stored, column);
    return ValueConvert::displayText(d->currentValue(column), d->fields.at(column));
}

qint64 Dataset::integer(const QString &name) const
{
    const int column = d->column(name);
    const int stored = d->storedCurrent();
    if (d->state == State::Browse && stored >= 0)
        return d->rows->integer(stored, column);
    // Converted at scale 0, so units holds the whole integer value.
    return ValueConvert::decimalOf(d->currentValue(column), 0).units;
}

double Dataset::number(const QString &name) const
{
    const int column = d->column(name);
    const int stored = d->storedCurrent();
    if (d->state == State::Browse && stored >= 0)
        return d->rows->number(stored, column);
    return d->currentValue(column).toDouble();
}

QDate Dataset::date(const QString &name) const
{
    const int column = d->column(name);
    const int stored = d->storedCurrent();
    if (d->state == State::Browse && stored >= 0)
        return d->rows->date(stored, column);
    return d->currentValue(column).toDate();
}

Decimal Dataset::decimal(const QString &name) const
{
    const int column = d->column(name);
    const int stored = d->storedCurrent();
    if (d->state == State::Browse && stored >= 0)
        return d->rows->decimal(stored, column);
    return ValueConvert::decimalOf(d->currentValue(column), d->fields.at(column).scale);
}

void Dataset::setValue(const QString &name, const QVariant &value)
{
    if (d->state != State::Edit && d->state != State::Insert)
        throw Error(QStringLiteral("Kayıt düzenleme ya da ekleme durumunda değil."));
    const int column = d->column(name);
    // fieldChanged is emitted on every call, even when the value is the same.
    d->editValues[column] = value;
    emit fieldChanged(column);
}

RowView Dataset::row(int row) const
{
    d->loadWhenStale();
    // The visible row is mapped to its stored row before the view is built over the buffer.
    return RowView(*d->rows, d->visible.storedRow(row));
}

QVariant Dataset::value(int row, int column) const
{
    d->loadWhenStale();
    return d->rows->value(d->visible.storedRow(row), column);
}

// --- filter ---

void Dataset::setFilter(RowFilter filter)
{
    d->loadWhenStale();
    if (d->state != State::Inactive)
        d->leaveRow();
    d->filter = std::move(filter);
    if (d->state == State::Inactive)
        return;
    const int stored = d->storedCurrent();
    d->applyFilter();
    const int kept = stored >= 0 ? d->visible.visibleRow(stored) : -1;
    // The current row is kept when the filter still admits it; otherwise it becomes the first
    // visible row, or -1 with none. A hidden current stored row 7 thus becomes row 0.
    d->current = kept >= 0 ? kept : (recordCount() > 0 ? 0 : -1);
    d->bof = d->current <= 0;
    d->eof = recordCount() == 0;
    emit rowsReset();
    emit currentChanged(d->current);
    // Details run again only when the stored current row actually changed.
    if (d->storedCurrent() != stored)
        d->detailsFollow();
}

void Dataset::clearFilter()
{
    // An empty function removes the filter, and isFiltered() then reports false.
    setFilter(nullptr);
}

bool Dataset::isFiltered() const
{
    return bool(d->filter);
}

int Dataset::storedRowCount() const
{
    d->loadWhenStale();
    return d->rows->rowCount();
}

int Dataset::storedRow(int row) const
{
    d->loadWhenStale();
    // Row numbers outside the visible rows give -1.
    return row >= 0 && row < recordCount() ? d->visible.storedRow(row) : -1;
}

int Dataset::visibleRow(int storedRow) const
{
    d->loadWhenStale();
    return d->visible.visibleRow(storedRow);
}

quint64 Dataset::storedRowsVersion() const
{
    d->loadWhenStale();
    return d->storedRowsVersion;
}

qint64 Dataset::bufferBytes() const
{
    d->loadWhenStale();
    return d->rows->bytes();
}

} // namespace fb
