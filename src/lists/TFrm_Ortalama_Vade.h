#pragma once

#include "ui/SpreadsheetSaveDialog.h"

#include <QDialog>

class AverageDueDateDelegate;
class AverageDueDateFooter;
class AverageDueDateModel;
class CalendarDateEditor;
class EditorAmount;
class QLineEdit;
class QPushButton;
class QTableView;

// "Ortalama Vade": a calculator of the amount-weighted average due date of
// amounts the user types with their due dates, seen from a transaction date,
// with each amount's share and its interest-adjusted amount. Its rows live
// only while the window is open; nothing touches the database.
class TFrm_Ortalama_Vade : public QDialog
{
    Q_OBJECT
public:
    static inline const QString caption = QStringLiteral("Ortalama Vade");

    explicit TFrm_Ortalama_Vade(QWidget *parent = nullptr);
    ~TFrm_Ortalama_Vade() override;

    // The command of the main window: the calculator, modal over `mainWindow`.
    static void openFor(QWidget *mainWindow);

    AverageDueDateModel *rows() const { return m_rows; }
    QTableView *grid() const { return m_grid; }
    AverageDueDateDelegate *cellEditors() const { return m_cellEditors; }
    AverageDueDateFooter *footer() const { return m_footer; }
    EditorAmount *faizOrani() const { return m_faizOrani; }
    CalendarDateEditor *islemTarihi() const { return m_islemTarihi; }
    QLineEdit *ortValorTarihi() const { return m_ortValorTarihi; }
    QLineEdit *ortValorGun() const { return m_ortValorGun; }
    QPushButton *hesaplaButton() const { return m_hesapla; }
    QPushButton *kayitEkleButton() const { return m_kayitEkle; }
    QPushButton *kayitSilButton() const { return m_kayitSil; }
    QPushButton *excelButton() const { return m_excel; }
    QPushButton *kapatButton() const { return m_kapat; }

    void hesapla();
    void kayitEkle();
    void kayitSil();
    void excelEAktar();

protected:
    void showEvent(QShowEvent *event) override;
    // Esc closes the window wherever the focus is in it, a cell being
    // edited included.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLayout *createHeader();
    QLayout *createRowButtons();
    QWidget *createGrid();
    QLayout *createBottomButtons();
    QPushButton *makeButton(const QString &text);
    void focusCell(int row, int column);
    void warn(const QString &text);

    AverageDueDateModel *m_rows;
    QTableView *m_grid = nullptr;
    AverageDueDateDelegate *m_cellEditors = nullptr;
    AverageDueDateFooter *m_footer = nullptr;
    EditorAmount *m_faizOrani = nullptr;
    CalendarDateEditor *m_islemTarihi = nullptr;
    QLineEdit *m_ortValorTarihi = nullptr;
    QLineEdit *m_ortValorGun = nullptr;
    QPushButton *m_hesapla = nullptr;
    QPushButton *m_kayitEkle = nullptr;
    QPushButton *m_kayitSil = nullptr;
    QPushButton *m_excel = nullptr;
    QPushButton *m_kapat = nullptr;
    SpreadsheetSaveDialog m_saveDialog; // its own: the main window's lists share another
    bool m_placed = false;
};
