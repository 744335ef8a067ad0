#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QDoubleSpinBox;
class QPushButton;

// "Yazıcı Ayarı": the offset a printer's output is moved by, chosen per
// printer and stored at once with Kaydet. The printers are handed in so the
// caller decides where they come from (the system's list in the program).
class PrinterCalibrationDialog : public QDialog
{
    Q_OBJECT

public:
    PrinterCalibrationDialog(const QStringList &printerNames, const QString &defaultPrinter,
                             QWidget *parent = nullptr);

    QString printerName() const;
    void setPrinterName(const QString &name);
    QDoubleSpinBox *xEditor() const { return m_x; }
    QDoubleSpinBox *yEditor() const { return m_y; }

    // Stores the offset shown for the chosen printer; a fault is told
    // through MessageService and the dialog stays open.
    bool save();

private:
    void showStoredOffset();

    QComboBox *m_printers = nullptr;
    QDoubleSpinBox *m_x = nullptr;
    QDoubleSpinBox *m_y = nullptr;
    QPushButton *m_save = nullptr;
};
