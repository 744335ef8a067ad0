#pragma once

#include <QHeaderView>
#include <QList>

class QLineEdit;

// A column header with the filter row under the captions: one line edit
// under each section that takes a filter, placed and scrolled with it.
// Every keystroke is reported at once; Escape in an entry gives the focus
// back to the table.
class DataGridFilterHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit DataGridFilterHeader(QWidget *parent = nullptr);

    // One entry per column; columns not in `filterable` get none.
    void setFilterColumns(const QList<bool> &filterable);
    void setFilterRowVisible(bool visible);
    bool isFilterRowVisible() const { return m_filterRowVisible; }
    void setPrompt(const QString &prompt);

    QLineEdit *editor(int column) const; // nullptr for a column without an entry
    // Sets the text without reporting it (the grid applies all entries at once).
    void setEntryQuietly(int column, const QString &text);

    QSize sizeHint() const override;

signals:
    void entryChanged(int column, const QString &text);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void updateGeometries() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeEditors();
    int editorHeight() const;

    QList<QLineEdit *> m_editors;
    QString m_prompt;
    bool m_filterRowVisible = true;
};
