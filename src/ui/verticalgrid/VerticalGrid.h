#pragma once

#include "ui/editors/EditorWidget.h"
#include "ui/verticalgrid/VerticalGridRow.h"
#include "ui/verticalgrid/VerticalGridRowList.h"

#include <QPointer>
#include <QWidget>

namespace fb { class DataSource; }
class QKeyEvent;
class QMouseEvent;
class QTreeWidget;
class QTreeWidgetItem;
class VerticalGridBinding;

// A record shown as a column of captioned rows, each value edited in place by
// an editor of its kind. Bound to a data source, the rows show the dataset's
// current row and an accepted edit goes into its edit buffer; unbound, the
// grid holds the values itself.
//
// While enabled, the current editable row always has its editor open; Enter
// and Tab store the value and move to the next editable row, passing over
// categories, hidden rows, read-only rows and the rows of closed parents. A
// value the editor refuses (too long, not a date, not an amount) is
// explained in a message and the editor stays open with what was typed.
class VerticalGrid : public QWidget
{
    Q_OBJECT
public:
    explicit VerticalGrid(QWidget *parent = nullptr);
    ~VerticalGrid() override;

    void setRows(const QList<VerticalGridRow> &rows);
    void setCaptionWidth(int pixels); // 93 unless set
    int captionWidth() const { return m_captionWidth; }

    // Null makes the grid unbound.
    void setDataSource(fb::DataSource *source);
    fb::DataSource *dataSource() const;

    // The row's value in its editor kind's type (see VerticalGridValue).
    QVariant value(const QString &key) const;
    // Sets the value an unbound grid holds for `key`; a bound grid shows its
    // dataset and ignores this.
    void setValue(const QString &key, const QVariant &value);

    // The list a most-recently-used row offers.
    void setRowItems(const QString &key, const QStringList &items);
    QStringList rowItems(const QString &key) const;

    // Makes the row current (opening a closed parent) and, while the grid
    // is enabled, opens its editor. False for an unknown, hidden or
    // read-only row, or when the open editor refused its value.
    bool focusRow(const QString &key, bool openEditor = true);
    QString currentKey() const;

    bool isEditing() const { return m_editor != nullptr; }
    EditorWidget *editor() const { return m_editor; }
    // Takes over the value being typed; false when the editor refused it
    // (the user has been told why, and the editor stays open).
    bool commitEditor();

signals:
    // The user changed the row's value.
    void valueEdited(const QString &key);
    // The button of an EllipsisText row was pressed (after its typed value was stored).
    void ellipsisClicked(const QString &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

private:
    QVariant readValue(int index) const;
    bool writeValue(int index, const QVariant &value);
    void showValues();
    void showValue(int index);

    void openEditor(int index);
    void closeEditor();
    void moveTo(int index);
    void editorCommitRequested(EditorWidget::Move move);
    void editorRevertRequested();
    void editorEllipsisClicked();
    void enableEllipsisIfAnswered();

    void currentItemChanged(QTreeWidgetItem *current);
    void itemPressed(QTreeWidgetItem *item);
    void focusChanged(QWidget *old, QWidget *now);
    bool treeKeyPressed(QKeyEvent *event);
    bool viewportPressed(QMouseEvent *event);

    QTreeWidget *m_tree;
    VerticalGridBinding *m_binding;
    VerticalGridRowList m_rows;
    QPointer<EditorWidget> m_editor;
    int m_editorRow = -1;
    int m_captionWidth = 93;
    bool m_bound = false;
    bool m_committing = false;
    bool m_openOnCurrentChange = true;
};
