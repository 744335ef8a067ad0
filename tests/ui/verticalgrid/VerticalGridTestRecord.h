#pragma once

#include "TestDatabase.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "fb/Transaction.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/verticalgrid/VerticalGrid.h"

#include <QList>
#include <memory>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// A small record with a column of every kind the grid edits, in a real
// database, shown by a bound vertical grid in a window beside a line edit
// that can take the focus away. Two rows: a full one (current) and a sparse
// one. BORCLU is VARCHAR(10), so too-long text is easy to type. Every message
// box is answered and recorded.
class VerticalGridTestRecord
{
public:
    static inline const QString phoneMask = QStringLiteral("!\\(999\\)000-0000;1;_");
    static inline const QString deleteHint = QStringLiteral("İçeriği silmek için DELETE tuşluna basınız");

    VerticalGridTestRecord();

    // Category, ellipsis name, masked telephone (with the hint), a hidden
    // masked row, a closed parent of a date and a whole number, a
    // most-recently-used code, a category, an amount, a memo and a read-only
    // greyed row.
    static QList<VerticalGridRow> rows();

    // The dataset in edit state and the grid enabled, as the owner does
    // before the user edits.
    void startEditing();
    // Focuses the row with its editor open and types `text` into it.
    void typeInto(const QString &key, const QString &text);
    // The boxes shown so far; the ones after them are recorded afresh.
    QList<MessageRequest> takeMessages();

    QWidget *input() const;          // the focus widget
    QLineEdit *editorLine() const;   // the open editor's entry
    QTreeWidget *tree() const;
    QTreeWidgetItem *item(const QString &caption) const;

    std::unique_ptr<ScopedMessageResponder> messages;
    TestDatabase files;
    std::unique_ptr<fb::Database> db;
    std::unique_ptr<fb::Transaction> transaction;
    std::unique_ptr<fb::Dataset> records;
    std::unique_ptr<fb::DataSource> source;
    std::unique_ptr<QWidget> window;
    VerticalGrid *grid = nullptr;
    QLineEdit *elsewhere = nullptr;
};

// Types `text` into `widget` key by key; QTest's own typing knows ASCII only.
void typeText(QWidget *widget, const QString &text);

// The captions of the tree from top to bottom, with "-" before rows not shown.
QStringList shownCaptions(QTreeWidget *tree);
