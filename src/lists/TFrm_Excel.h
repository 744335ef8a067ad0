#pragma once

#include "DebtorCardImport.h"

#include <QDialog>

#include <array>

class QPushButton;
class QSpinBox;
class TFrm_DataModule;

// "Excel'den Veri Al": makes debtor cards from the rows of a workbook's
// first sheet (.xls, .xlsx, .ods or .csv, read without a spreadsheet
// program). Eight inputs name the sheet column of each card field (-1
// leaves a field out), two the first and last row to read.
//
// The numbers are checked before the file is chosen, the file is read
// whole before any card is made, and the cards go into Transaction1 all or
// nothing: a failure or a cancel of the progress dialog takes back every
// card of the import and leaves the window open. A finished import commits
// Transaction1 (with whatever the cards window had pending, as its own
// "Kaydet" would), says how many values were cut to fit, and closes.
class TFrm_Excel : public QDialog
{
    Q_OBJECT
public:
    static inline const QString caption = QStringLiteral("Excel'den Veri Al");
    static inline const QString finishedText = QStringLiteral("Aktarım İşlemi Tamamlandı.");

    TFrm_Excel(TFrm_DataModule &data, QWidget *parent);

    QSpinBox *columnInput(DebtorCardImport::Target target) const { return m_columns[target]; }
    QSpinBox *startRowInput() const { return m_startRow; }
    QSpinBox *endRowInput() const { return m_endRow; }
    QPushButton *aktarButton() const { return m_aktar; }
    QPushButton *kapatButton() const { return m_kapat; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void aktar();
    DebtorCardImport::Settings settings() const;
    QSpinBox *addInput(class QFormLayout *form, const QString &label, int minimum, int maximum, int value);

    TFrm_DataModule &m_data;
    std::array<QSpinBox *, DebtorCardImport::TargetCount> m_columns{};
    QSpinBox *m_startRow = nullptr;
    QSpinBox *m_endRow = nullptr;
    QPushButton *m_aktar = nullptr;
    QPushButton *m_kapat = nullptr;
    bool m_placed = false;
};
