/*
 * Shows a prepared report in a modal window made of a toolbar, two notice bars, a page view and a
 * status line. Once the window is first shown, prepare() runs PreviewPreparation into m_report;
 * every pagesAdded signal refreshes the view and the page counters, so pages appear while the rest
 * are still being prepared. setPreparing combines the preparation state with the print and design
 * rights to decide which commands are enabled. Printing, exporting and saving the template each
 * check their right again through RightCheck::admits, hand the work to ReportPrinter, an exporter
 * or Fr3Writer, and report errors through MessageService and success in the status line. reject()
 * stops an unfinished preparation before closing.
 */
#include "ReportPreviewDialog.h"

#include "PreviewNotices.h"
#include "PreviewPageView.h"
#include "PreviewPreparation.h"
#include "PreviewToolBar.h"
#include "PrinterCalibration.h"
#include "PrinterCalibrationDialog.h"
#include "ReportPrinter.h"
#include "report/export/CsvExporter.h"
#include "report/export/PdfExporter.h"
#include "report/export/PngExporter.h"
#include "report/export/ReportExportError.h"
#include "report/expression/ReportEvaluationContext.h"
#include "report/expression/ReportExpressionError.h"
#include "report/template/Fr3Writer.h"
#include "report/template/ReportTemplate.h"
#include "report/template/TemplateError.h"
#include "ui/MessageService.h"
#include "ui/RightCheck.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The default file suffix and the file dialog filter offered for one export format.
struct ExportChoice
{
    QString suffix;
    QString filter;
};

ExportChoice exportChoice(ReportPreviewDialog::ExportFormat format)
{
    switch (format) {
    case ReportPreviewDialog::ExportFormat::Pdf:
        return {u".pdf"_s, u"PDF dosyası (*.pdf)"_s};
    case ReportPreviewDialog::ExportFormat::Png:
        return {u".png"_s, u"PNG resmi (*.png)"_s};
    case ReportPreviewDialog::ExportFormat::Csv:
        return {u".csv"_s, u"CSV dosyası (*.csv)"_s};
    }
    // Reached only for a value outside the enum; the file dialog then gets no suffix and no
    // filter.
    return {};
}

} // namespace

// buildLayout must run before connectCommands, which connects to the widgets it creates. The
// context's notices are shown once here and never changed later.
ReportPreviewDialog::ReportPreviewDialog(ReportTemplate &reportTemplate, ReportEvaluationContext &context,
                                         const QString &templateFile, QWidget *parent)
    : QDialog(parent)
    , m_template(reportTemplate)
    , m_templateFile(templateFile)
    , m_preparation(new PreviewPreparation(reportTemplate, context, this))
{
    setWindowTitle(u"Önizleme"_s);
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    buildLayout();
    connectCommands();
    const QString notices = context.notices().join(u"\n"_s);
    m_programNotice->setText(notices);
    m_programNotice->setVisible(!notices.isEmpty());
    // Hidden until setDesignHandler supplies a handler.
    m_toolBar->design->setVisible(false);
    m_toolBar->setPageCount(0);
    m_toolBar->setZoom(m_view->zoom());
    m_view->setReport(&m_report);
    // Sets the initial enabled state: with no pages yet, print and export stay disabled.
    setPreparing(false);
    // Falls back to 1280 by 900 without a screen. On a 1920 by 1040 area the size is min(1100,
    // 1728) by min(860, 936), which is 1100 by 860.
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1280, 900);
    resize(std::min(1100, screen.width() * 9 / 10), std::min(860, screen.height() * 9 / 10));
}

ReportPreviewDialog::~ReportPreviewDialog() = default;

void ReportPreviewDialog::setDesignHandler(DesignHandler handler)
{
    m_designHandler = std::move(handler);
    m_toolBar->design->setVisible(bool(m_designHandler));
}

void ReportPreviewDialog::setPermissions(Permissions permissions)
{
    m_permissions = permissions;
    // Reapplies the enabled state under the new rights without touching the preparation state.
    setPreparing(isPreparing());
    // Export follows the print right and template saving follows the design right.
    for (QAction *action : {m_toolBar->print, m_toolBar->quickPrint, m_toolBar->exportReport})
        RightCheck::present(action, permissions.print);
    for (QAction *action : {m_toolBar->saveTemplate, m_toolBar->design})
        RightCheck::present(action, permissions.design);
}

bool ReportPreviewDialog::isPreparing() const
{
    return m_preparation->isRunning();
}

QString ReportPreviewDialog::pageStatus() const
{
    return m_pageStatus->text();
}

QString ReportPreviewDialog::skippedNotice() const
{
    // isVisibleTo(this) judges the bar relative to the dialog, so the text is returned even while
    // the dialog itself is not on screen.
    return m_noticeBar->isVisibleTo(this) ? m_noticeBar->text() : QString();
}

QString ReportPreviewDialog::programNotice() const
{
    return m_programNotice->isVisibleTo(this) ? m_programNotice->text() : QString();
}

QString ReportPreviewDialog::statusMessage() const
{
    return m_message->text();
}

void ReportPreviewDialog::buildLayout()
{
    m_toolBar = new PreviewToolBar(this);

    m_noticeBar = new QLabel(this);
    m_noticeBar->setObjectName(u"skippedNotice"_s);
    m_noticeBar->setWordWrap(true);
    // Plain text so that names taken from the template are never read as rich text.
    m_noticeBar->setTextFormat(Qt::PlainText);
    m_noticeBar->setStyleSheet(u"QLabel#skippedNotice { background: #fff4ce; color: #5c4400;"
                               " border-top: 1px solid #f0d98c; border-bottom: 1px solid #f0d98c;"
                               " padding: 7px 12px; }"_s);
    m_noticeBar->hide();

    // A warning about what is printed, not about the template: red, above
    // the template's own notice, and there for as long as the window is.
    m_programNotice = new QLabel(this);
    m_programNotice->setObjectName(u"programNotice"_s);
    m_programNotice->setWordWrap(true);
    m_programNotice->setTextFormat(Qt::PlainText);
    m_programNotice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_programNotice->setStyleSheet(u"QLabel#programNotice { background: #fde7e9; color: #7a1020;"
                                   " border-top: 1px solid #f1b8bf; border-bottom: 1px solid #f1b8bf;"
                                   " padding: 7px 12px; font-weight: bold; }"_s);
    m_programNotice->hide();

    m_view = new PreviewPageView(this);

    auto *status = new QWidget(this);
    status->setObjectName(u"previewStatus"_s);
    status->setStyleSheet(u"QWidget#previewStatus { border-top: 1px solid palette(mid); }"_s);
    auto *statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(10, 4, 10, 4);
    statusLayout->setSpacing(12);
    m_pageStatus = new QLabel(status);
    m_pageStatus->setMinimumWidth(110);
    m_preparingLabel = new QLabel(u"Hazırlanıyor…"_s, status);
    m_busy = new QProgressBar(status);
    // A range of 0 to 0 makes the bar an endless busy indicator.
    m_busy->setRange(0, 0);
    m_busy->setFixedSize(110, 12);
    m_busy->setTextVisible(false);
    m_message = new QLabel(status);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusLayout->addWidget(m_pageStatus);
    statusLayout->addWidget(m_preparingLabel);
    statusLayout->addWidget(m_busy);
    statusLayout->addStretch();
    statusLayout->addWidget(m_message);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_programNotice);
    layout->addWidget(m_noticeBar);
    // Stretch factor 1 gives the page view all the height the other rows leave.
    layout->addWidget(m_view, 1);
    layout->addWidget(status);
}

void ReportPreviewDialog::connectCommands()
{
    PreviewToolBar *bar = m_toolBar;
    connect(bar->print, &QAction::triggered, this, &ReportPreviewDialog::printWithDialog);
    connect(bar->quickPrint, &QAction::triggered, this, &ReportPreviewDialog::printOnDefaultPrinter);
    connect(bar->exportPdf, &QAction::triggered, this, [this] { chooseExport(ExportFormat::Pdf); });
    connect(bar->exportPng, &QAction::triggered, this, [this] { chooseExport(ExportFormat::Png); });
    connect(bar->exportCsv, &QAction::triggered, this, [this] { chooseExport(ExportFormat::Csv); });
    connect(bar->saveTemplate, &QAction::triggered, this, &ReportPreviewDialog::chooseTemplateFile);
    connect(bar->calibration, &QAction::triggered, this, &ReportPreviewDialog::openCalibration);
    connect(bar->design, &QAction::triggered, this, &ReportPreviewDialog::design);
    connect(bar->close, &QAction::triggered, this, &ReportPreviewDialog::reject);

    connect(bar->firstPage, &QAction::triggered, this, [this] { m_view->goToPage(0); });
    connect(bar->previousPage, &QAction::triggered, this, [this] { m_view->goToPage(m_view->currentPage() - 1); });
    connect(bar->nextPage, &QAction::triggered, this, [this] { m_view->goToPage(m_view->currentPage() + 1); });
    connect(bar->lastPage, &QAction::triggered, this, [this] { m_view->goToPage(m_view->pageCount() - 1); });
    // The spin box counts pages from 1, the view from 0.
    connect(bar->pageNumber, &QSpinBox::valueChanged, this, [this](int page) { m_view->goToPage(page - 1); });

    connect(bar->zoomIn, &QAction::triggered, m_view, &PreviewPageView::zoomIn);
    connect(bar->zoomOut, &QAction::triggered, m_view, &PreviewPageView::zoomOut);
    connect(bar->pageWidth, &QAction::triggered, this,
            [this] { m_view->setZoomMode(PreviewPageView::ZoomMode::PageWidth); });
    connect(bar->wholePage, &QAction::triggered, this,
            [this] { m_view->setZoomMode(PreviewPageView::ZoomMode::WholePage); });
    // A zoom that cannot be read (chosenZoom not above zero) is ignored; the box is then reset to
    // the view's actual zoom in either case.
    connect(bar->zoomBox, &QComboBox::activated, this, [this] {
        if (const double zoom = m_toolBar->chosenZoom(); zoom > 0.0)
            m_view->setZoom(zoom);
        m_toolBar->setZoom(m_view->zoom());
    });

    connect(bar->findText, &QLineEdit::returnPressed, this, [this] { findNext(m_toolBar->findText->text()); });
    connect(bar->findNext, &QAction::triggered, this, [this] { findNext(m_toolBar->findText->text()); });

    connect(m_view, &PreviewPageView::currentPageChanged, this, &ReportPreviewDialog::showPages);
    connect(m_view, &PreviewPageView::zoomChanged, m_toolBar, &PreviewToolBar::setZoom);
    connect(m_view, &PreviewPageView::firstPagePainted, this, &ReportPreviewDialog::firstPageShown);
    // Fires during preparation, so the counters grow while pages arrive.
    connect(m_preparation, &PreviewPreparation::pagesAdded, this, [this] {
        m_view->pagesChanged();
        showPages();
    });
}

void ReportPreviewDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Showing the dialog again, for example after it is minimised, must not start a second
    // preparation.
    if (m_started)
        return;
    m_started = true;
    m_view->setFocus();
    // Prepared once the window is on screen, so the first page appears in it.
    QTimer::singleShot(0, this, &ReportPreviewDialog::prepare);
}

void ReportPreviewDialog::prepare()
{
    // Guards against starting a second run while one is in progress, for example from design()
    // during a run.
    if (isPreparing())
        return;
    // Matches point into the old pages, so they are dropped before the pages are replaced.
    m_search.clear();
    m_report = PreparedReport();
    m_view->setReport(&m_report);
    m_view->setNotice({});
    // Shows the template's skipped parts at once and clears the overflow notice left by the
    // previous report.
    showTemplateNotices();
    setPreparing(true);
    try {
        m_preparation->run(m_report);
    } catch (const ReportExpressionError &error) {
        setPreparing(false);
        MessageService::show(this, error.message(), u"Hata"_s, QMessageBox::Critical);
        reject();
        return;
    } catch (const std::exception &error) {
        // A source's own fault (a database error) keeps the client's text.
        setPreparing(false);
        MessageService::show(this, QString::fromUtf8(error.what()), u"Hata"_s, QMessageBox::Critical);
        reject();
        return;
    }
    setPreparing(false);
    // A run stopped by reject() leaves a partial report; nothing more is shown and
    // preparationFinished is not emitted.
    if (m_preparation->wasStopped())
        return;
    m_view->pagesChanged();
    // An empty report gets a notice drawn in the view instead of a blank area.
    m_view->setNotice(m_report.pages.isEmpty() ? PreviewNotices::emptyReport(m_templateFile) : QString());
    showTemplateNotices();
    showPages();
    emit preparationFinished();
}

void ReportPreviewDialog::reject()
{
    // Stops the preparation first, so a run still in progress returns before the window closes.
    m_preparation->stop();
    QDialog::reject();
}

void ReportPreviewDialog::setPreparing(bool preparing)
{
    // Printing needs a finished report with at least one page as well as the print right, while
    // template saving and design only wait for the preparation to end.
    const bool printable = !preparing && !m_report.pages.isEmpty();
    for (QAction *action : {m_toolBar->print, m_toolBar->quickPrint, m_toolBar->exportReport})
        action->setEnabled(printable && m_permissions.print);
    m_toolBar->saveTemplate->setEnabled(!preparing && m_permissions.design);
    m_toolBar->design->setEnabled(!preparing && m_permissions.design);
    m_preparingLabel->setVisible(preparing);
    m_busy->setVisible(preparing);
}

void ReportPreviewDialog::showPages()
{
    const qsizetype count = m_view->pageCount();
    // Clamps the current page into 0 to count minus one: with 5 pages and a current page of 7 the
    // status reads 5 / 5; with none it reads 0 and the status says there are no pages.
    const qsizetype current = std::min(m_view->currentPage(), std::max<qsizetype>(0, count - 1));
    m_toolBar->setPageCount(count);
    m_toolBar->setCurrentPage(current);
    m_pageStatus->setText(count == 0 ? u"Sayfa yok"_s : u"Sayfa %1 / %2"_s.arg(current + 1).arg(count));
    m_toolBar->firstPage->setEnabled(current > 0);
    m_toolBar->previousPage->setEnabled(current > 0);
    m_toolBar->nextPage->setEnabled(current + 1 < count);
    m_toolBar->lastPage->setEnabled(current + 1 < count);
}

void ReportPreviewDialog::showTemplateNotices()
{
    QStringList notices{PreviewNotices::skippedParts(m_template.skippedParts),
                        PreviewNotices::overflows(m_report.overflows)};
    // Empty notices are dropped, so the bar hides when neither notice has text.
    notices.removeAll(QString());
    m_noticeBar->setText(notices.join(u'\n'));
    m_noticeBar->setVisible(!notices.isEmpty());
}

void ReportPreviewDialog::showStatusMessage(const QString &text)
{
    m_message->setText(text);
}

bool ReportPreviewDialog::findNext(const QString &text)
{
    // Whitespace-only text is ignored without a message.
    if (text.trimmed().isEmpty())
        return false;
    // Searching continues from the current page; on failure every highlight is cleared, -1 meaning
    // no chosen match.
    if (!m_search.next(m_report, text, m_view->currentPage())) {
        m_view->setHighlights({}, -1);
        showStatusMessage(u"\"%1\" bulunamadı."_s.arg(text));
        return false;
    }
    const PreviewMatch &match = m_search.chosen();
    m_view->setHighlights(m_search.matches(), m_search.chosenIndex());
    // Scrolls the view to the found text's rectangle on its page.
    m_view->reveal(match.page, m_report.pages.at(match.page).texts.at(match.text).rect);
    // Both the match index and the page are shown counting from 1.
    showStatusMessage(u"Bulunan %1 / %2 (sayfa %3)"_s.arg(m_search.chosenIndex() + 1)
                          .arg(m_search.matches().size())
                          .arg(match.page + 1));
    return true;
}

bool ReportPreviewDialog::exportTo(ExportFormat format, const QString &fileName)
{
    // Checked again here because this public method can be called with its toolbar action
    // disabled.
    if (!RightCheck::admits(m_permissions.print, this))
        return false;
    const QString shownName = QDir::toNativeSeparators(fileName);
    try {
        switch (format) {
        case ExportFormat::Pdf:
            PdfExporter::write(m_report, fileName);
            showStatusMessage(u"PDF dosyası yazıldı: %1"_s.arg(shownName));
            break;
        case ExportFormat::Png: {
            // The pages go to NAME-1.png, NAME-2.png... beside the name chosen.
            const QFileInfo file(fileName);
            // The suffix check ignores case: "C:/out/Rapor.PNG" gives the base "C:/out/Rapor",
            // while "Rapor.jpg" is passed on whole.
            const QString baseName = file.suffix().compare(u"png"_s, Qt::CaseInsensitive) == 0
                ? file.path() + u'/' + file.completeBaseName()
                : fileName;
            const QStringList written = PngExporter::write(m_report, baseName);
            showStatusMessage(u"%1 PNG resmi yazıldı: %2"_s.arg(written.size()).arg(
                QDir::toNativeSeparators(written.constFirst())));
            break;
        }
        case ExportFormat::Csv:
            CsvExporter::write(m_report, fileName);
            showStatusMessage(u"CSV dosyası yazıldı: %1"_s.arg(shownName));
            break;
        }
        return true;
    } catch (const ReportExportError &error) {
        MessageService::show(this, error.message(), u"Hata"_s, QMessageBox::Critical);
        return false;
    }
}

bool ReportPreviewDialog::saveTemplateAs(const QString &fileName)
{
    if (!RightCheck::admits(m_permissions.design, this))
        return false;
    try {
        Fr3Writer::save(m_template, fileName);
        showStatusMessage(u"Şablon kaydedildi: %1"_s.arg(QDir::toNativeSeparators(fileName)));
        return true;
    } catch (const TemplateError &error) {
        MessageService::show(this, error.message(), u"Hata"_s, QMessageBox::Critical);
        return false;
    }
}

bool ReportPreviewDialog::printTo(QPrinter &printer)
{
    if (!RightCheck::admits(m_permissions.print, this))
        return false;
    // Only a real printer is moved by its calibration; PDF output from QPrinter gets a zero
    // offset.
    const bool onPaper = printer.outputFormat() == QPrinter::NativeFormat;
    const PrinterOffset offset = onPaper ? PrinterCalibration::load(printer.printerName()) : PrinterOffset();
    try {
        // The current page is passed for the print dialog's current-page choice.
        ReportPrinter::print(m_report, printer, offset, m_view->currentPage());
        showStatusMessage(u"Yazdırıldı: %1"_s.arg(onPaper ? printer.printerName() : printer.outputFileName()));
        return true;
    } catch (const ReportExportError &error) {
        MessageService::show(this, error.message(), u"Hata"_s, QMessageBox::Critical);
        return false;
    }
}

void ReportPreviewDialog::printWithDialog()
{
    if (!RightCheck::admits(m_permissions.print, this))
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(u"Yazdır"_s);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCurrentPage
                      | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    // Limits the dialog's page range to the report's pages, counted from 1.
    dialog.setMinMax(1, int(m_report.pages.size()));
    if (dialog.exec() == QDialog::Accepted)
        printTo(printer);
}

void ReportPreviewDialog::printOnDefaultPrinter()
{
    if (!RightCheck::admits(m_permissions.print, this))
        return;
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    // Without a default printer nothing is printed and the user is pointed to the print dialog.
    if (defaultPrinter.isNull()) {
        MessageService::show(this, u"Varsayılan yazıcı bulunamadı. \"Yazdır\" ile bir yazıcı seçebilirsiniz."_s,
                             u"Uyarı"_s, QMessageBox::Warning);
        return;
    }
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    printTo(printer);
}

void ReportPreviewDialog::chooseExport(ExportFormat format)
{
    if (!RightCheck::admits(m_permissions.print, this))
        return;
    const ExportChoice choice = exportChoice(format);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The suggested name is the template file's base name in the Documents folder, or "Rapor"
    // without a template file.
    const QString baseName = m_templateFile.isEmpty() ? u"Rapor"_s : QFileInfo(m_templateFile).completeBaseName();
    // Exports replace an existing file without asking, as the program's
    // other exports do.
    const QString fileName =
        QFileDialog::getSaveFileName(this, u"Dışa Aktar"_s, QDir(folder).filePath(baseName + choice.suffix),
                                     choice.filter, nullptr, QFileDialog::DontConfirmOverwrite);
    // An empty name means the file dialog was cancelled.
    if (!fileName.isEmpty())
        exportTo(format, fileName);
}

void ReportPreviewDialog::chooseTemplateFile()
{
    if (!RightCheck::admits(m_permissions.design, this))
        return;
    QString fileName = QFileDialog::getSaveFileName(this, u"Şablonu Kaydet"_s, m_templateFile,
                                                    u"Rapor şablonu (*.fr3)"_s);
    if (fileName.isEmpty())
        return;
    // Any other suffix gets ".fr3" appended: "sablon" becomes "sablon.fr3" and "sablon.txt"
    // becomes "sablon.txt.fr3".
    if (QFileInfo(fileName).suffix().compare(u"fr3"_s, Qt::CaseInsensitive) != 0)
        fileName += u".fr3"_s;
    saveTemplateAs(fileName);
}

void ReportPreviewDialog::openCalibration()
{
    // Not tied to any right; the result of exec() is ignored because the calibration dialog stores
    // the offset when the user saves.
    PrinterCalibrationDialog dialog(QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName(), this);
    dialog.exec();
}

void ReportPreviewDialog::design()
{
    if (!RightCheck::admits(m_permissions.design, this))
        return;
    // The report is prepared again only when the handler says the template changed.
    if (m_designHandler && m_designHandler())
        prepare();
}
