#pragma once

#include <QDialog>

class QPushButton;
class TFrm_DataModule_Rapor;
class VerticalGrid;

// "Günlük Rapor": asks for the days of a range, both included, and prints
// the notes registered and the collections received in it. An emptied date
// is refused with a message and nothing is read; the grid's date editor
// refuses a date that does not exist. Once the preview is closed the
// window closes itself.
class TFrm_Rapor_Filtre : public QDialog
{
    Q_OBJECT
public:
    static inline const QString caption = QStringLiteral("Günlük Rapor");
    static inline const QString startKey = QStringLiteral("BASLANGIC_TARIHI");
    static inline const QString endKey = QStringLiteral("BITIS_TARIHI");

    // The report module's presenter shows the report.
    explicit TFrm_Rapor_Filtre(TFrm_DataModule_Rapor &reports, QWidget *parent = nullptr);

    // The command of the main window: the window, modally over `mainWindow`.
    static void openFor(TFrm_DataModule_Rapor &reports, QWidget *mainWindow);

    VerticalGrid *dates() const { return m_dates; }
    QPushButton *raporlaButton() const { return m_raporla; }
    QPushButton *iptalButton() const { return m_iptal; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void raporla();
    bool refuse(const QString &text, const QString &key);

    TFrm_DataModule_Rapor &m_reports;
    VerticalGrid *m_dates;
    QPushButton *m_iptal;
    QPushButton *m_raporla;
    bool m_shown = false;
};
