#pragma once

#include "ui/SpreadsheetSaveDialog.h"

#include <QDialog>

class DataGrid;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class TFrm_DataModule;

// "Vadesi Gelen Senetler": every unpaid note due today or earlier, by debtor
// name, over Tbl_Senet_Vade_Liste, with the current note's remarks beside
// the list and "Notları Düzenle" to change them (TFrm_Notlar).
//
// The box "Açılışta vadesi gelen senetleri göster" shows the "acilis.ini"
// switch that opens the window after login; "&Kapat" stores it, closes the
// list dataset and ends the window, which is left through nothing else.
class TFrm_Vadesi_Gelen : public QDialog
{
    Q_OBJECT
public:
    static inline const QString caption = QStringLiteral("Vadesi Gelen Senetler");

    // Shows the window modally over `owner`; returns once it is closed.
    static void openFor(TFrm_DataModule &data, QWidget *owner);

    // Reads the list as of the computer's date; a database error is shown
    // and leaves the list empty.
    explicit TFrm_Vadesi_Gelen(TFrm_DataModule &data, QWidget *parent = nullptr);

    DataGrid *grid() const { return m_grid; }
    QPlainTextEdit *remarks() const { return m_remarks; }
    QCheckBox *startupBox() const { return m_startupBox; }
    QPushButton *button(const QString &caption) const; // null for a caption not shown

protected:
    void showEvent(QShowEvent *event) override;
    // Esc closes nothing: only "&Kapat" stores the switch on the way out.
    void reject() override {}

private:
    QWidget *createButtons();
    void showCurrentRemarks();
    void notlariDuzenle();
    void kapat();

    TFrm_DataModule &m_data;
    DataGrid *m_grid;
    QPlainTextEdit *m_remarks;
    QCheckBox *m_startupBox;
    SpreadsheetSaveDialog m_saveDialog; // its own: the main window's lists share another
    bool m_placed = false;
};
