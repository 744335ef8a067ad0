#pragma once

#include <QTableView>

// One band of the debtor cards grid: a table whose cells open their editor
// when the user types, double-clicks or presses F2. Tab, Shift+Tab and
// Enter move to the next or previous cell, also from inside an editor;
// where that cell lies, possibly in the other band, is for the grid to say.
class DebtorCardBand : public QTableView
{
    Q_OBJECT
public:
    explicit DebtorCardBand(QWidget *parent = nullptr);

signals:
    // `openEditor`: the move ends an edit, so the next cell is edited too.
    void stepRequested(bool forward, bool openEditor);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
};
