#pragma once

#include "report/template/ReportPage.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QRadioButton;

// "Sayfa Yapısı": paper (A4, A5 or a width and height of one's own),
// orientation and the four margins, in millimetres.
class PageSetupDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PageSetupDialog(const ReportPage &page, QWidget *parent = nullptr);

    // The page given, with the paper and margins as set here.
    ReportPage page() const;

private:
    enum Paper { A4, A5, Custom };

    QDoubleSpinBox *millimetreBox(const QString &objectName, double value);
    void showPaper();
    void swapForOrientation();
    PageOrientation orientation() const;

    ReportPage m_page;
    QComboBox *m_paper = nullptr;
    QDoubleSpinBox *m_width = nullptr;
    QDoubleSpinBox *m_height = nullptr;
    QRadioButton *m_portrait = nullptr;
    QRadioButton *m_landscape = nullptr;
    QDoubleSpinBox *m_left = nullptr;
    QDoubleSpinBox *m_right = nullptr;
    QDoubleSpinBox *m_top = nullptr;
    QDoubleSpinBox *m_bottom = nullptr;
};
