/*
 * Builds the preview's two toolbar rows and fills the public action and widget pointers that the
 * owner connects. The constructor calls commandRow and then viewRow, so every pointer is set once
 * construction returns. The setters mirror the view's state into the page box, the total label and
 * the zoom box, and chosenZoom reads back a zoom that was typed or picked.
 */
#include "PreviewToolBar.h"

#include "PreviewIcons.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Rows are fixed in place: they cannot be dragged or torn off as floating windows.
QToolBar *newRow(QWidget *parent)
{
    auto *row = new QToolBar(parent);
    row->setIconSize(QSize(20, 20));
    row->setMovable(false);
    row->setFloatable(false);
    return row;
}

// The tooltip shows the shortcut in the platform's own notation only when a shortcut is given, for
// example "Yazdır (Ctrl+P)"; otherwise Qt's default tooltip, the text, stays.
QAction *newAction(QToolBar *row, const QString &text, const QStringList &icons, QStyle::StandardPixmap fallback,
                   const QKeySequence &shortcut = {})
{
    QAction *action = row->addAction(PreviewIcons::icon(icons, fallback), text);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setToolTip(u"%1 (%2)"_s.arg(text, shortcut.toString(QKeySequence::NativeText)));
    }
    return action;
}

// A negative width expands and pushes the items after it to the far end of the row; any other
// width gives a fixed gap of that many pixels.
QWidget *spacer(QWidget *parent, int width = -1)
{
    auto *space = new QWidget(parent);
    if (width < 0)
        space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    else
        space->setFixedWidth(width);
    return space;
}

} // namespace

// The rows sit flush against each other and the edges, with no margins or spacing.
PreviewToolBar::PreviewToolBar(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(commandRow());
    layout->addWidget(viewRow());
}

QToolBar *PreviewToolBar::commandRow()
{
    QToolBar *row = newRow(this);
    row->setObjectName(u"previewCommands"_s);
    row->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    print = newAction(row, u"Yazdır"_s, {u"document-print"_s}, QStyle::SP_DialogSaveButton, QKeySequence::Print);
    quickPrint = newAction(row, u"Hızlı Yazdır"_s, {u"document-print-direct"_s, u"printer-symbolic"_s},
                           QStyle::SP_DialogSaveButton);
    // Quick print has no shortcut, so this explanation replaces the plain text tooltip.
    quickPrint->setToolTip(u"Varsayılan yazıcıya, sormadan yazdırır"_s);

    exportMenu = new QMenu(this);
    exportPdf = exportMenu->addAction(PreviewIcons::icon({u"application-pdf"_s, u"x-office-document"_s}),
                                      u"PDF dosyası…"_s);
    exportPng = exportMenu->addAction(PreviewIcons::icon({u"image-png"_s, u"image-x-generic"_s}),
                                      u"PNG resimleri…"_s);
    exportCsv = exportMenu->addAction(PreviewIcons::icon({u"text-csv"_s, u"x-office-spreadsheet"_s}),
                                      u"CSV dosyası…"_s);
    exportReport = new QAction(PreviewIcons::icon({u"document-export"_s, u"document-send"_s, u"document-save-as"_s},
                                                  QStyle::SP_DialogSaveButton),
                               u"Dışa Aktar"_s, this);
    // The export action holds the menu and its parent is this widget, not the row, because it is
    // created directly rather than through newAction.
    exportReport->setMenu(exportMenu);
    row->addAction(exportReport);
    // A toolbar shows each action through a QToolButton; with InstantPopup a click anywhere on the
    // button opens the menu instead of needing the arrow.
    qobject_cast<QToolButton *>(row->widgetForAction(exportReport))->setPopupMode(QToolButton::InstantPopup);

    saveTemplate = newAction(row, u"Şablonu Kaydet"_s, {u"document-save-as"_s, u"document-save"_s},
                             QStyle::SP_DialogSaveButton, QKeySequence::Save);
    row->addSeparator();
    calibration = newAction(row, u"Yazıcı Ayarı"_s, {u"document-page-setup"_s, u"preferences-system"_s},
                            QStyle::SP_FileDialogDetailedView);
    design = newAction(row, u"Tasarla"_s, {u"document-edit"_s, u"edit-entry"_s}, QStyle::SP_FileDialogContentsView);
    // This stretching spacer pushes Close to the right end of the row.
    row->addWidget(spacer(row));
    close = newAction(row, u"Kapat"_s, {u"window-close"_s, u"application-exit"_s}, QStyle::SP_DialogCloseButton);
    return row;
}

QToolBar *PreviewToolBar::viewRow()
{
    QToolBar *row = newRow(this);
    row->setObjectName(u"previewView"_s);
    row->setToolButtonStyle(Qt::ToolButtonIconOnly);
    firstPage = newAction(row, u"İlk Sayfa"_s, {u"go-first"_s, u"go-top"_s}, QStyle::SP_MediaSkipBackward);
    previousPage = newAction(row, u"Önceki Sayfa"_s, {u"go-previous"_s, u"go-up"_s}, QStyle::SP_ArrowLeft);
    pageNumber = new QSpinBox(row);
    pageNumber->setButtonSymbols(QAbstractSpinBox::NoButtons);
    pageNumber->setAlignment(Qt::AlignRight);
    // Without keyboard tracking the box reports a new value only on Enter or when it loses focus,
    // not on every digit typed.
    pageNumber->setKeyboardTracking(false);
    pageNumber->setFixedWidth(56);
    pageNumber->setToolTip(u"Sayfa numarası"_s);
    row->addWidget(pageNumber);
    pageTotal = new QLabel(row);
    pageTotal->setContentsMargins(4, 0, 4, 0);
    row->addWidget(pageTotal);
    nextPage = newAction(row, u"Sonraki Sayfa"_s, {u"go-next"_s, u"go-down"_s}, QStyle::SP_ArrowRight);
    lastPage = newAction(row, u"Son Sayfa"_s, {u"go-last"_s, u"go-bottom"_s}, QStyle::SP_MediaSkipForward);
    row->addSeparator();

    zoomOut = newAction(row, u"Uzaklaştır"_s, {u"zoom-out"_s}, QStyle::SP_ArrowDown, QKeySequence::ZoomOut);
    zoomBox = new QComboBox(row);
    zoomBox->setEditable(true);
    // A typed zoom is used as text only and is never added to the list.
    zoomBox->setInsertPolicy(QComboBox::NoInsert);
    for (int percent : {25, 50, 75, 100, 125, 150, 200, 300, 400})
        zoomBox->addItem(u"%1 %"_s.arg(percent), percent / 100.0);
    zoomBox->setFixedWidth(84);
    zoomBox->setToolTip(u"Yakınlık"_s);
    row->addWidget(zoomBox);
    zoomIn = newAction(row, u"Yakınlaştır"_s, {u"zoom-in"_s}, QStyle::SP_ArrowUp, QKeySequence::ZoomIn);
    pageWidth = newAction(row, u"Sayfa Genişliği"_s, {u"zoom-fit-width"_s, u"view-continuous"_s},
                          QStyle::SP_TitleBarMaxButton);
    wholePage = newAction(row, u"Tam Sayfa"_s, {u"zoom-fit-page"_s, u"zoom-fit-best"_s},
                          QStyle::SP_TitleBarNormalButton);
    for (QAction *fit : {pageWidth, wholePage})
        qobject_cast<QToolButton *>(row->widgetForAction(fit))->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    row->addWidget(spacer(row));

    findText = new QLineEdit(row);
    findText->setPlaceholderText(u"Bul"_s);
    findText->setClearButtonEnabled(true);
    findText->setFixedWidth(200);
    findText->addAction(PreviewIcons::icon({u"edit-find"_s, u"system-search"_s}), QLineEdit::LeadingPosition);
    row->addWidget(findText);
    findNext = newAction(row, u"Sonraki"_s, {u"go-down-search"_s, u"go-down"_s},
                         QStyle::SP_ArrowDown, QKeySequence::FindNext);
    qobject_cast<QToolButton *>(row->widgetForAction(findNext))->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A small fixed gap keeps Find Next off the window's right edge.
    row->addWidget(spacer(row, 6));
    return row;
}

void PreviewToolBar::setPageCount(qsizetype count)
{
    // The blocker stops the box from emitting valueChanged for a value set here, so a handler
    // connected to it does not run for changes that did not come from the user.
    const QSignalBlocker blocker(pageNumber);
    // An empty report gets the range 0 to 0 and shows 0; twelve pages give 1 to 12 and "/ 12".
    pageNumber->setRange(count > 0 ? 1 : 0, int(count));
    pageTotal->setText(u"/ %1"_s.arg(count));
}

void PreviewToolBar::setCurrentPage(qsizetype page)
{
    const QSignalBlocker blocker(pageNumber);
    // Page index 4 shows as 5; the spin box clamps a value outside its range.
    pageNumber->setValue(int(page) + 1);
}

void PreviewToolBar::setZoom(double zoom)
{
    // Rounds to a whole percent: 1.234 shows as "123 %".
    zoomBox->setEditText(u"%1 %"_s.arg(std::lround(zoom * 100.0)));
}

double PreviewToolBar::chosenZoom() const
{
    QString text = zoomBox->currentText();
    text.remove(u'%');
    bool ok = false;
    const double percent = text.trimmed().toDouble(&ok);
    return ok && percent > 0.0 ? percent / 100.0 : 0.0;
}
