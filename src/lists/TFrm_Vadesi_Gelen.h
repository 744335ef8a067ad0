#pragma once

#include "ui/SpreadsheetSaveDialog.h"

#include <QDialog>

#include <functional>

class DataGrid;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class WindowButtonRow;
class TFrm_DataModule;

// "Vadesi Gelen Senetler": every unpaid note due today or earlier, by debtor
// name, over Tbl_Senet_Vade_Liste, with the current note's remarks beside
// the list and "Notları Düzenle" to change them (TFrm_Notlar).
//
// The box "Açılışta vadesi gelen senetleri göster" shows the "acilis.ini"
// switch that opens the window after login; "&Kapat" stores it, closes the
// list dataset and ends the window, which is left through nothing else.
// "&Yazdır" prints the list as the filter row narrows it, through the print
// operation the window is given; without one the button cannot be chosen.
class TFrm_Vadesi_Gelen : public QDialog
{
    Q_OBJECT
public:
    static inline const QString caption = QStringLiteral("Vadesi Gelen Senetler");

    // Prints the window's list; the window is where a failure is reported.
    using PrintList = std::function<void(QWidget *window)>;

    // Shows the window modally over `owner`; returns once it is closed.
    static void openFor(TFrm_DataModule &data, QWidget *owner, PrintList printList = {});

    // Reads the list as of the computer's date; a database error is shown
    // and leaves the list empty.
    explicit TFrm_Vadesi_Gelen(TFrm_DataModule &data, QWidget *parent = nullptr, PrintList printList = {});

    DataGrid *grid() const { return m_grid; }
    QPlainTextEdit *remarks() const { return m_remarks; }
    QCheckBox *startupBox() const { return m_startupBox; }
    QPushButton *button(const QString &caption) const; // null for a caption not shown

protected:
    void showEvent(QShowEvent *event) override;
    // Esc closes nothing: only "&Kapat" stores the switch on the way out.
    void reject() override {}

private:
    WindowButtonRow *createButtons();
    void showCurrentRemarks();
    void notlariDuzenle();
    void kapat();

    TFrm_DataModule &m_data;
    PrintList m_printList;
    DataGrid *m_grid;
    QPlainTextEdit *m_remarks;
    QCheckBox *m_startupBox;
    WindowButtonRow *m_buttons = nullptr;
    SpreadsheetSaveDialog m_saveDialog; // its own: the main window's lists share another
    bool m_placed = false;
};
