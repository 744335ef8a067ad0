/*
 * Type-ahead search in the sorted grid. type() appends characters and moves to the next row, from
 * the current one on, whose cell starts with the text once Turkish case is folded. highlight()
 * gives painters the row, column and length to mark. A current-row change the search did not make,
 * a model reset or a new order ends the search.
 */
#include "DataGridIncrementalSearch.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "text/TurkishCase.h"
#include "ui/DatasetTableModel.h"
#include "ui/grid/DataGridSortModel.h"

#include <QItemSelectionModel>
#include <QScopedValueRollback>

DataGridIncrementalSearch::DataGridIncrementalSearch(DataGridSortModel *model, QItemSelectionModel *selection,
                                                     QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_selection(selection)
{
    connect(selection, &QItemSelectionModel::currentChanged, this, [this] {
        // m_moving is set only inside moveTo, so the search's own moves keep the typed text.
        if (!m_moving)
            clear();
    });
    connect(model, &QAbstractItemModel::modelReset, this, &DataGridIncrementalSearch::clear);
    connect(model, &QAbstractItemModel::layoutChanged, this, &DataGridIncrementalSearch::clear);
}

DataGridIncrementalSearch::Highlight DataGridIncrementalSearch::highlight() const
{
    if (!isActive())
        return {};
    return {m_row, m_column, int(m_text.size())};
}

bool DataGridIncrementalSearch::type(const QString &characters)
{
    // The column is chosen on the first keystroke and kept until the search ends.
    if (!isActive())
        m_column = searchColumn();
    if (m_column < 0 || characters.isEmpty())
        return false;
    const QString longer = m_text + characters;
    // Starting at the current row keeps the cursor there while a longer text still matches it;
    // with no current row the search starts at row 0.
    const int start = qMax(m_selection->currentIndex().row(), 0);
    const int row = findFrom(start, TurkishCase::fold(longer));
    // With no match the longer text is not taken: m_text keeps the shorter one and type() returns
    // false.
    if (row < 0)
        return false;
    m_text = longer;
    moveTo(row);
    return true;
}

void DataGridIncrementalSearch::backspace()
{
    if (!isActive())
        return;
    m_text.chop(1);
    if (m_text.isEmpty()) {
        clear();
        return;
    }
    // The shorter text still matches the row found for the longer one.
    emit highlightChanged();
}

void DataGridIncrementalSearch::clear()
{
    if (m_text.isEmpty() && m_row < 0)
        return;
    m_text.clear();
    m_row = -1;
    emit highlightChanged();
}

int DataGridIncrementalSearch::searchColumn() const
{
    // Precedence: a fixed column, then the sort column, then the current column, which is -1 with
    // no current index and makes type() return false.
    if (m_fixedColumn >= 0)
        return m_fixedColumn;
    if (m_model->sortColumn() >= 0)
        return m_model->sortColumn();
    return m_selection->currentIndex().column();
}

int DataGridIncrementalSearch::findFrom(int startRow, const QString &foldedText) const
{
    const int rows = m_model->rowCount();
    for (int step = 0; step < rows; ++step) {
        // Wraps round, so each row is tried once: with 10 rows and start 8 the order is 8, 9, 0 …
        // 7.
        const int row = (startRow + step) % rows;
        if (startsWith(row, foldedText))
            return row;
    }
    return -1;
}

bool DataGridIncrementalSearch::startsWith(int row, const QString &foldedText) const
{
    const DatasetTableModel *source = m_model->datasetModel();
    const int field = source->fieldIndex(m_column);
    const fb::Dataset *dataset = source->dataSource()->dataset();
    // Stored text is read in place; other columns as they are shown.
    if (field >= 0 && dataset->fields().at(field).type == fb::Field::Type::Text)
        return TurkishCase::matches(dataset->row(m_model->datasetRow(row)).rawText(field), foldedText, true);
    return TurkishCase::matches(m_model->index(row, m_column).data().toString(), foldedText, true);
}

void DataGridIncrementalSearch::moveTo(int row)
{
    m_row = row;
    {
        const QScopedValueRollback guard(m_moving, true);
        m_selection->setCurrentIndex(m_model->index(row, m_column),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // A refused move (the dataset could not post) leaves the row where it was.
    if (m_selection->currentIndex().row() != row)
        clear();
    emit highlightChanged();
}
