#pragma once

#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;
class QToolBar;

// The preview's two rows of commands: the report's commands (print, export,
// save, printer calibration, design, close) above, and page navigation,
// zoom and find below. It only builds and lays them out; the dialog wires
// them, as a form built by a designer tool would be wired.
class PreviewToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewToolBar(QWidget *parent = nullptr);

    void setPageCount(qsizetype count);
    void setCurrentPage(qsizetype page); // 0-based
    void setZoom(double zoom);
    // The zoom typed or picked, 1.0 for 100 %; 0 when the text is no zoom.
    double chosenZoom() const;

    QAction *print = nullptr;
    QAction *quickPrint = nullptr;
    QAction *exportReport = nullptr; // opens exportMenu
    QMenu *exportMenu = nullptr;
    QAction *exportPdf = nullptr;
    QAction *exportPng = nullptr;
    QAction *exportCsv = nullptr;
    QAction *saveTemplate = nullptr;
    QAction *calibration = nullptr;
    QAction *design = nullptr;
    QAction *close = nullptr;

    QAction *firstPage = nullptr;
    QAction *previousPage = nullptr;
    QSpinBox *pageNumber = nullptr; // 1-based
    QLabel *pageTotal = nullptr;
    QAction *nextPage = nullptr;
    QAction *lastPage = nullptr;

    QAction *zoomOut = nullptr;
    QComboBox *zoomBox = nullptr;
    QAction *zoomIn = nullptr;
    QAction *pageWidth = nullptr;
    QAction *wholePage = nullptr;

    QLineEdit *findText = nullptr;
    QAction *findNext = nullptr;

private:
    QToolBar *commandRow();
    QToolBar *viewRow();
};
