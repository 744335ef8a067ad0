#pragma once

#include <QObject>

class DataGrid;
class TFrm_DataModule;

// The balance under the collections grid: the current debtor's notes total
// less its collections total, whatever their currencies or paid state,
// shown as "#,##0.00" in footer item 1 beside the label "Bakiye :". It
// follows both grids: whenever the notes footer is recalculated, the
// collections footer is too.
class CollectionBalance : public QObject
{
    Q_OBJECT
public:
    static constexpr int balanceItem = 1; // of the collections footer
    static constexpr int totalItem = 2;   // of both footers: the sum of TUTAR

    CollectionBalance(TFrm_DataModule &data, DataGrid *notes, DataGrid *collections, QObject *parent = nullptr);

    // Empty unless both datasets are open and both grids show rows.
    QString text() const;

private:
    bool isShown() const;
    void notesRecalculated();
    void update();

    TFrm_DataModule &m_data;
    DataGrid *m_notes;
    DataGrid *m_collections;
};
