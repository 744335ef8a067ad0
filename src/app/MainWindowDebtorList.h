#pragma once

#include <QWidget>

namespace fb { class DataSource; }
class DataGrid;

// The "Senet Borçlu  Listesi" tab: every debtor of the company under a dark
// header strip, read-only, filtered and searched as the user types, in
// name order. The selected row is the current debtor.
class MainWindowDebtorList : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindowDebtorList(fb::DataSource *debtors, QWidget *parent = nullptr);

    DataGrid *grid() const { return m_grid; }

private:
    QWidget *createHeader();

    DataGrid *m_grid;
};
