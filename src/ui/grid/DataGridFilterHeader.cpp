/*
 * Draws the captions in the upper part of each section and a filter strip below them. Line edits
 * for filterable columns are children of the viewport, and placeEditors() lays them over the
 * strips whenever sections resize or move or the geometry updates. Hiding the filter row makes
 * editorHeight() zero, which shrinks sizeHint, hides the edits and stops the strips being painted.
 */
#include "DataGridFilterHeader.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

DataGridFilterHeader::DataGridFilterHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    // Sections take no clicks and are not highlighted for the selected column.
    setSectionsClickable(false);
    setHighlightSections(false);
    connect(this, &QHeaderView::sectionResized, this, &DataGridFilterHeader::placeEditors);
    connect(this, &QHeaderView::sectionMoved, this, &DataGridFilterHeader::placeEditors);
}

void DataGridFilterHeader::setFilterColumns(const QList<bool> &filterable)
{
    // A second call deletes the previous edits first. m_editors keeps a nullptr for each column
    // without an entry, so its indices stay equal to column numbers.
    qDeleteAll(m_editors);
    m_editors.clear();
    for (qsizetype column = 0; column < filterable.size(); ++column) {
        QLineEdit *editor = nullptr;
        if (filterable[column]) {
            // Children of the viewport scroll with the sections.
            editor = new QLineEdit(viewport());
            editor->setPlaceholderText(m_prompt);
            editor->setClearButtonEnabled(true);
            editor->setFrame(false);
            editor->setObjectName(QStringLiteral("filterEntry%1").arg(column));
            editor->installEventFilter(this);
            connect(editor, &QLineEdit::textChanged, this,
                    [this, column](const QString &text) { emit entryChanged(int(column), text); });
        }
        m_editors.append(editor);
    }
    // updateGeometry makes the layout ask for the new sizeHint before the edits are placed.
    updateGeometry();
    placeEditors();
}

void DataGridFilterHeader::setFilterRowVisible(bool visible)
{
    m_filterRowVisible = visible;
    updateGeometry();
    placeEditors();
    emit geometriesChanged(); // the table makes room for the new height
}

void DataGridFilterHeader::setPrompt(const QString &prompt)
{
    m_prompt = prompt;
    for (QLineEdit *editor : std::as_const(m_editors)) {
        if (editor)
            editor->setPlaceholderText(prompt);
    }
}

QLineEdit *DataGridFilterHeader::editor(int column) const
{
    return m_editors.value(column);
}

void DataGridFilterHeader::setEntryQuietly(int column, const QString &text)
{
    if (QLineEdit *entry = editor(column)) {
        const QSignalBlocker blocker(entry);
        entry->setText(text);
    }
}

int DataGridFilterHeader::editorHeight() const
{
    // One text line plus 10 pixels; for example, a 16-pixel font gives a 26-pixel filter row.
    return m_filterRowVisible ? fontMetrics().height() + 10 : 0;
}

QSize DataGridFilterHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    // The caption part gets at least that same line height, and the filter row is added below it.
    size.setHeight(qMax(size.height(), fontMetrics().height() + 10) + editorHeight());
    return size;
}

void DataGridFilterHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const int filterHeight = editorHeight();
    // The base header paints only the caption part above the strip.
    QHeaderView::paintSection(painter, rect.adjusted(0, 0, 0, -filterHeight), logicalIndex);
    if (filterHeight == 0)
        return;
    // Under a column without an entry the filter row stays a plain strip.
    const QRect strip(rect.left(), rect.bottom() - filterHeight + 1, rect.width(), filterHeight);
    painter->fillRect(strip, palette().base());
    painter->setPen(palette().mid().color());
    painter->drawLine(strip.topRight(), strip.bottomRight());
    painter->drawLine(strip.bottomLeft(), strip.bottomRight());
}

void DataGridFilterHeader::updateGeometries()
{
    QHeaderView::updateGeometries();
    placeEditors();
}

void DataGridFilterHeader::placeEditors()
{
    const int filterHeight = editorHeight();
    // The filter row is the bottom editorHeight() pixels of the header.
    const int top = height() - filterHeight;
    for (qsizetype column = 0; column < m_editors.size(); ++column) {
        QLineEdit *editor = m_editors[column];
        if (!editor)
            continue;
        // Edits of hidden sections are hidden too; positions are viewport coordinates, so
        // scrolling moves the edits with their sections.
        const bool shown = filterHeight > 0 && !isSectionHidden(int(column));
        editor->setVisible(shown);
        if (shown)
            editor->setGeometry(sectionViewportPosition(int(column)) + 1, top + 1, sectionSize(int(column)) - 2,
                                filterHeight - 2);
    }
}

bool DataGridFilterHeader::eventFilter(QObject *watched, QEvent *event)
{
    // Escape sends the focus to the parent widget and is consumed; with no parent it goes on to
    // QHeaderView.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        if (QWidget *table = parentWidget()) {
            table->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return QHeaderView::eventFilter(watched, event);
}
