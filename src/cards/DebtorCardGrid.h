#pragma once

#include <QFrame>

namespace fb { class DataSource; }
class DataGridCurrentRowBridge;
class DatasetTableModel;
class DebtorCardBand;
class DebtorCardDelegate;
class DebtorCardEditModel;
class QItemSelectionModel;
class QModelIndex;

// The debtor cards edited in place, in the order of their key. The name
// and the identity number stay in view on the left while the other columns
// scroll sideways; both bands share one model and one current cell, which
// is the dataset's current row. Tab and Enter walk the cells from left to
// right across both bands and on to the next row.
class DebtorCardGrid : public QFrame
{
    Q_OBJECT
public:
    // Model columns: the hidden key, then the cells in the order Tab visits them.
    enum Column { Id, Borclu, TcNo, Adres1, Adres2, VergiDairesi, VergiNo, Telefon1, Telefon2, Notlar, ColumnCount };

    DebtorCardGrid(fb::DataSource *cards, QWidget *dialogParent, QWidget *parent = nullptr);

    DebtorCardEditModel *model() const { return m_model; }
    DebtorCardBand *fixedBand() const { return m_fixed; }
    DebtorCardBand *scrollingBand() const { return m_scrolling; }
    DebtorCardBand *bandOf(int column) const;

    // Gives the keyboard to the cell of the dataset's current row in `column`.
    void focusCurrentRow(int column);
    // The value typed into the open editor goes into its card; false when the
    // editor refused it (the user has been told why and it stays open).
    bool takeTypedValue();
    // Closes the open editor, forgetting what was typed into it.
    void dropTypedValue();

private:
    DebtorCardBand *makeBand(QList<int> shownColumns);
    void linkScrolling();
    void step(DebtorCardBand *from, bool forward, bool openEditor);
    void focusCell(const QModelIndex &cell, bool openEditor);
    DebtorCardDelegate *delegateOf(DebtorCardBand *band) const;

    DatasetTableModel *m_rows;
    DebtorCardEditModel *m_model;
    QItemSelectionModel *m_selection;
    DebtorCardBand *m_fixed;
    DebtorCardBand *m_scrolling;
};
