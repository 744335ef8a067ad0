/*
 * Builds a list of records in three bands. One DatasetTableModel under a DataGridSortModel, and a
 * single QItemSelectionModel, are shared by three DataGridView bands, so sorting, selection and
 * search act on all of them alike. The constructor makes the models, the bands through makeBand(),
 * the footer and the grid's own scroll bars. Then linkScrolling() ties the bands' vertical bars to
 * each other and to the grid's bars, and fitFixedBands() sizes the left and right bands. Filter
 * entries from any band go to DataGridDatasetFilter, and check and memo requests come back to
 * toggleCheck() and showMemo().
 */
#include "DataGrid.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "ui/DatasetTableModel.h"
#include "ui/grid/DataGridCellDelegate.h"
#include "ui/grid/DataGridCurrentRowBridge.h"
#include "ui/grid/DataGridDatasetFilter.h"
#include "ui/grid/DataGridFilterHeader.h"
#include "ui/grid/DataGridFooter.h"
#include "ui/grid/DataGridMemoPopup.h"
#include "ui/grid/DataGridSortModel.h"
#include "ui/grid/DataGridSummary.h"
#include "ui/grid/DataGridView.h"

#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

namespace {

using Band = DataGridColumn::Band;
// This order is the order of m_bands and of layout columns 0 to 2; bandView() and every use of
// m_bands[1] as the middle band rely on it.
constexpr std::array kBands = {Band::Left, Band::Middle, Band::Right};

// Quiet captions, light grid lines, and a firmer line where a fixed band
// meets the scrolling one.
const QString kStyle = QStringLiteral(
    "QHeaderView::section { background: #eef1f5; color: #27313d; font-weight: 600;"
    " border: none; border-right: 1px solid #d6dbe2; border-bottom: 1px solid #d6dbe2; padding: 3px 6px; }"
    "QTableView { gridline-color: #e3e7ec; border: none; }"
    "QTableView#leftBand { border-right: 1px solid #9aa6b4; }"
    "QTableView#rightBand { border-left: 1px solid #9aa6b4; }");

// The model gets one DatasetColumn per grid column, hidden ones included, so model column numbers
// equal grid column numbers.
QList<DatasetColumn> datasetColumns(const QList<DataGridColumn> &columns)
{
    QList<DatasetColumn> shown;
    shown.reserve(columns.size());
    for (const DataGridColumn &column : columns)
        shown.append(column.column);
    return shown;
}

QList<int> columnsOfKind(const QList<DataGridColumn> &columns, DataGridColumn::Kind kind)
{
    QList<int> found;
    for (int column = 0; column < columns.size(); ++column) {
        // Hidden columns are left out, so no band treats them as check-box or memo columns.
        if (columns[column].kind == kind && !columns[column].hidden)
            found.append(column);
    }
    return found;
}

// Keeps two scroll bars on one value and, with `rangeToo`, one range.
void follow(QScrollBar *leader, QScrollBar *follower, bool rangeToo)
{
    // The link runs only from leader to follower; a two-way tie needs a second call with the roles
    // swapped.
    QObject::connect(leader, &QScrollBar::valueChanged, follower, &QScrollBar::setValue);
    if (!rangeToo)
        return;
    // The follower also takes the leader's page and single steps, so paging and arrow clicks move
    // both by the same amount.
    QObject::connect(leader, &QScrollBar::rangeChanged, follower, [leader, follower](int minimum, int maximum) {
        follower->setRange(minimum, maximum);
        follower->setPageStep(leader->pageStep());
        follower->setSingleStep(leader->singleStep());
    });
}

} // namespace

DataGrid::DataGrid(fb::DataSource *source, QList<DataGridColumn> columns, QWidget *parent)
    : QFrame(parent)
    , m_columns(std::move(columns))
    , m_model(new DatasetTableModel(source, datasetColumns(m_columns), this))
    , m_sortModel(new DataGridSortModel(m_model, this))
    , m_selection(new QItemSelectionModel(m_sortModel, this))
    , m_search(new DataGridIncrementalSearch(m_sortModel, m_selection, this))
    , m_filter(new DataGridDatasetFilter(m_model, this))
    , m_summary(new DataGridSummary(m_model, this))
    , m_checkWriter(m_model, m_columns)
    , m_verticalBar(new QScrollBar(Qt::Vertical, this))
    , m_horizontalBar(new QScrollBar(Qt::Horizontal, this))
{
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet(kStyle);
    // One delegate, parented to the grid, paints the cells of all three bands.
    auto *delegate = new DataGridCellDelegate(m_search, m_columns, this);
    for (std::size_t band = 0; band < kBands.size(); ++band) {
        m_bands[band] = makeBand(kBands[band]);
        m_bands[band]->setItemDelegate(delegate);
        // Every band gets the same column lists; a column that a band hides never shows there.
        m_bands[band]->setCheckColumns(columnsOfKind(m_columns, DataGridColumn::Kind::CheckBox));
        m_bands[band]->setMemoColumns(columnsOfKind(m_columns, DataGridColumn::Kind::Memo));
        connect(m_bands[band], &DataGridView::checkToggleRequested, this, &DataGrid::toggleCheck);
        connect(m_bands[band], &DataGridView::memoRequested, this, &DataGrid::showMemo);
        connect(m_bands[band], &QAbstractItemView::activated, this, &DataGrid::rowActivated);
    }
    // The bridge is owned by the grid as its parent, and no pointer to it is kept.
    new DataGridCurrentRowBridge(m_sortModel, m_selection, this);
    // New rows or a new order may leave the current row out of sight; the
    // bands must have their new sizes before it can be found.
    connect(m_sortModel, &QAbstractItemModel::modelReset, this, &DataGrid::bringCurrentRowIntoViewSoon);
    connect(m_sortModel, &QAbstractItemModel::layoutChanged, this, &DataGrid::bringCurrentRowIntoViewSoon);
    // The footer is handed all three bands, so it can only be made after the loop has filled
    // m_bands.
    m_footer = new DataGridFooter(m_summary, {m_bands.begin(), m_bands.end()}, this);
    connect(m_summary, &DataGridSummary::recalculated, this, &DataGrid::footerRecalculated);
    connect(m_search, &DataGridIncrementalSearch::highlightChanged, this, [this] {
        for (DataGridView *band : m_bands)
            band->viewport()->update();
    });

    auto *layout = new QGridLayout(this);
    // Margins of the frame width keep the bands inside the styled panel's border.
    layout->setContentsMargins(frameWidth(), frameWidth(), frameWidth(), frameWidth());
    layout->setSpacing(0);
    for (int band = 0; band < int(kBands.size()); ++band)
        layout->addWidget(m_bands[std::size_t(band)], 0, band);
    // The grid's vertical bar sits right of the bands in column 3. The horizontal bar sits only
    // under the middle band in column 1, and the footer spans all four columns on row 2.
    layout->addWidget(m_verticalBar, 0, 3);
    layout->addWidget(m_horizontalBar, 1, 1);
    layout->addWidget(m_footer, 2, 0, 1, 4);
    // Column 1 takes all spare width, so the fixed bands keep the widths fitFixedBands() gives
    // them.
    layout->setColumnStretch(1, 1);
    linkScrolling();
    fitFixedBands();
    // The middle band takes the focus unless it has no shown column, in which case the left band
    // takes it.
    setFocusProxy(m_bands[1]->isHidden() ? m_bands[0] : m_bands[1]);
}

DataGridView *DataGrid::makeBand(Band band)
{
    auto *view = new DataGridView(m_search, this);
    view->setObjectName(band == Band::Left ? QStringLiteral("leftBand")
                        : band == Band::Right ? QStringLiteral("rightBand") : QStringLiteral("middleBand"));
    view->setModel(m_sortModel);
    view->setSelectionModel(m_selection);
    QList<bool> filterable;
    bool anyShown = false;
    for (int column = 0; column < m_columns.size(); ++column) {
        const DataGridColumn &definition = m_columns[column];
        const bool shown = definition.band == band && !definition.hidden;
        view->setColumnHidden(column, !shown);
        // A shown column is at least as wide as its caption; a hidden one keeps its defined width.
        view->setColumnWidth(column, qMax(definition.width, shown ? view->captionWidth(column) : 0));
        // Only shown, filterable columns get an entry in this band's filter header.
        filterable.append(shown && definition.filterable);
        anyShown = anyShown || shown;
    }
    view->filterHeader()->setFilterColumns(filterable);
    // Every band's header feeds the same dataset filter, keyed by grid column.
    connect(view->filterHeader(), &DataGridFilterHeader::entryChanged, m_filter, &DataGridDatasetFilter::setEntry);
    // A fixed band's width is the sum of its columns, so it is refitted whenever one of them is
    // resized; the middle band scrolls instead.
    if (band != Band::Middle)
        connect(view->horizontalHeader(), &QHeaderView::sectionResized, this, &DataGrid::fitFixedBands);
    // Every band paints the selected row alike, whichever has the focus.
    QPalette palette = view->palette();
    // This works by making the inactive highlight colours equal to the active ones.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    palette.setColor(QPalette::AlternateBase, QColor(240, 251, 255));
    view->setPalette(palette);
    // A band with no shown column is hidden. Code that picks the focus band or the scrolling band
    // checks this for the middle one.
    view->setHidden(!anyShown);
    return view;
}

void DataGrid::linkScrolling()
{
    DataGridView *middle = m_bands[1];
    // Each band's vertical bar drives the value of every other band's bar in both directions. This
    // does not loop, because setValue() with an unchanged value emits nothing.
    for (DataGridView *band : m_bands) {
        for (DataGridView *other : m_bands) {
            if (other != band)
                follow(band->verticalScrollBar(), other->verticalScrollBar(), false);
        }
        // Every range change in any band retries bringCurrentRowIntoView(), which returns at once
        // unless a retry is pending.
        connect(band->verticalScrollBar(), &QScrollBar::rangeChanged, this, &DataGrid::bringCurrentRowIntoView);
        // A band laid out after the others scrolled had its value cut to its
        // old range: it takes up the middle band's place once it has room.
        if (band != middle)
            connect(band->verticalScrollBar(), &QScrollBar::rangeChanged, this, [band, middle] {
                band->verticalScrollBar()->setValue(middle->verticalScrollBar()->value());
            });
    }
    // The grid's own bars mirror the middle band's value and range. The reverse links carry drags
    // on them back to the middle band, which passes vertical moves on to the other bands.
    follow(middle->verticalScrollBar(), m_verticalBar, true);
    follow(m_verticalBar, middle->verticalScrollBar(), false);
    follow(middle->horizontalScrollBar(), m_horizontalBar, true);
    follow(m_horizontalBar, middle->horizontalScrollBar(), false);
    // Each of the grid's bars shows only while its range maximum is above zero, that is, while
    // there is something to scroll.
    connect(middle->verticalScrollBar(), &QScrollBar::rangeChanged, m_verticalBar,
            [this](int, int maximum) { m_verticalBar->setVisible(maximum > 0); });
    connect(middle->horizontalScrollBar(), &QScrollBar::rangeChanged, m_horizontalBar,
            [this](int, int maximum) { m_horizontalBar->setVisible(maximum > 0); });
    // Both bars start hidden until a range change shows there is something to scroll.
    m_verticalBar->hide();
    m_horizontalBar->hide();
}

void DataGrid::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // The row is sought only after this show event has been handled and the sizes have begun to
    // settle.
    bringCurrentRowIntoViewSoon();
}

void DataGrid::bringCurrentRowIntoViewSoon()
{
    // The flag marks a pending retry. The queued call and every later band range change run
    // bringCurrentRowIntoView() until it clears the flag.
    m_currentRowOutOfSight = true;
    QTimer::singleShot(0, this, &DataGrid::bringCurrentRowIntoView);
}

// Runs until the row is in sight: the bands learn their sizes and scroll
// ranges only bit by bit after a show or a reset.
void DataGrid::bringCurrentRowIntoView()
{
    const QModelIndex current = m_selection->currentIndex();
    // With no current row, or while hidden, this returns with the flag still set, so a later range
    // change or show tries again.
    if (!m_currentRowOutOfSight || !current.isValid() || !isVisible())
        return;
    // The bands scroll together, so one of them is enough. The column is the
    // one already at its left edge: the list moves up or down, never sideways.
    DataGridView *band = m_bands[1]->isHidden() ? m_bands[0] : m_bands[1];
    // columnAt(1) takes the column just inside the viewport's left edge. An invalid cell, for
    // example when no column lies there, ends this attempt with the flag still set.
    const QModelIndex cell = m_sortModel->index(current.row(), band->columnAt(1));
    if (!cell.isValid())
        return;
    band->scrollTo(cell, QAbstractItemView::EnsureVisible);
    const QRect row = band->visualRect(cell);
    // The flag stays set while any part of the row lies outside the viewport, for example a row
    // half shown because it was scrolled to before the ranges were final, so the next range change
    // tries again.
    m_currentRowOutOfSight = row.top() < 0 || row.bottom() > band->viewport()->rect().bottom();
}

void DataGrid::fitFixedBands()
{
    for (DataGridView *band : {m_bands[0], m_bands[2]})
        band->setFixedWidth(band->columnsWidth() + band->frameWidth() * 2);
}

void DataGrid::toggleCheck(const QModelIndex &cell)
{
    // The view's row is a sort-model row, and the writer needs the dataset row.
    const int row = m_sortModel->datasetRow(cell.row());
    if (m_checkWriter.toggle(row, cell.column(), this))
        emit checkCellToggled(m_model->dataSource()->dataset()->currentRow(), cell.column());
}

void DataGrid::showMemo(const QModelIndex &cell)
{
    const QString text = cell.data(DatasetTableModel::ValueRole).toString();
    // An empty memo opens no pop-up.
    if (text.isEmpty())
        return;
    // The signal carries only the index, so the band is found from the column's definition.
    const QTableView *band = bandView(m_columns[cell.column()].band);
    // The pop-up is made on first use and reused after that; memoPopup() returns null until then.
    if (!m_memoPopup)
        m_memoPopup = new DataGridMemoPopup(this);
    // Only the part of the cell inside the viewport is used. It is mapped to global coordinates
    // before being handed to the pop-up.
    const QRect shown = band->visualRect(cell).intersected(band->viewport()->rect());
    m_memoPopup->open(text, QRect(band->viewport()->mapToGlobal(shown.topLeft()), shown.size()));
}

int DataGrid::columnOf(const QString &field) const
{
    for (int column = 0; column < m_columns.size(); ++column) {
        // Field names match without regard to case, and the first matching column wins.
        if (m_columns[column].column.field.compare(field, Qt::CaseInsensitive) == 0)
            return column;
    }
    return -1;
}

QTableView *DataGrid::bandView(Band band) const
{
    return m_bands[std::size_t(band == Band::Left ? 0 : band == Band::Middle ? 1 : 2)];
}

void DataGrid::setAlternatingRowColors(bool on)
{
    for (DataGridView *band : m_bands)
        band->setAlternatingRowColors(on);
}

void DataGrid::setColumnAutoWidth(bool on)
{
    // Only the middle band fits its columns to its width; the fixed bands keep fitting themselves
    // to their columns.
    m_bands[1]->setFitColumnsToWidth(on);
}

void DataGrid::setFilterPrompt(const QString &prompt)
{
    for (DataGridView *band : m_bands)
        band->filterHeader()->setPrompt(prompt);
}

void DataGrid::setFilterRowVisible(bool visible)
{
    for (DataGridView *band : m_bands)
        band->filterHeader()->setFilterRowVisible(visible);
}

void DataGrid::setFilterText(int column, const QString &text)
{
    for (DataGridView *band : m_bands) {
        // Where a band has no entry for the column, editor() yields nothing, so only bands that
        // show the column are changed.
        if (QLineEdit *editor = band->filterHeader()->editor(column))
            editor->setText(text);
    }
}

QString DataGrid::filterText(int column) const
{
    // The text is read from the dataset filter rather than from a band's header entry.
    return m_filter->entry(column);
}

void DataGrid::focusFilter(int column)
{
    for (DataGridView *band : m_bands) {
        if (QLineEdit *editor = band->filterHeader()->editor(column)) {
            // The band first scrolls to the column, at the current row or at row 0 when there is
            // none, so the entry under it comes into sight.
            band->scrollTo(m_sortModel->index(qMax(m_selection->currentIndex().row(), 0), column));
            editor->setFocus(Qt::OtherFocusReason);
        }
    }
}

void DataGrid::clearFilter()
{
    for (DataGridView *band : m_bands) {
        // Each band's entries are emptied with setEntryQuietly(), and the filter itself is cleared
        // once afterwards.
        for (int column = 0; column < m_columns.size(); ++column)
            band->filterHeader()->setEntryQuietly(column, {});
    }
    m_filter->clear();
}

void DataGrid::setFooterItems(QList<DataGridFooterItem> items)
{
    // Items are addressed by their position in this list in footerValue(), footerText() and
    // setFooterText().
    m_summary->setItems(std::move(items));
}

QVariant DataGrid::footerValue(int index) const
{
    return m_summary->value(index);
}

QString DataGrid::footerText(int index) const
{
    return m_summary->text(index);
}

void DataGrid::setFooterText(int index, const QString &text)
{
    m_summary->setText(index, text);
}

void DataGrid::recalculateFooter()
{
    m_summary->recalculate();
}

QRect DataGrid::footerCellRect(int column) const
{
    return m_footer->cellRect(column);
}

void DataGrid::sortBy(int column)
{
    m_sortModel->sortBy(column);
}

void DataGrid::setSearchColumn(int column)
{
    m_search->setColumn(column);
}
