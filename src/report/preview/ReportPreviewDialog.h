#pragma once

#include "PreviewTextSearch.h"
#include "report/engine/PreparedReport.h"

#include <QDialog>

#include <functional>

class PreviewPageView;
class PreviewPreparation;
class PreviewToolBar;
class QLabel;
class QPrinter;
class QProgressBar;
class ReportEvaluationContext;
struct ReportTemplate;

// "Önizleme": the modal preview of a report. It prepares the report itself
// once shown, showing the first page as soon as it is finished while the
// rest is prepared; printing, exporting, saving and designing wait until
// the report is whole. Closing the window ends an unfinished preparation.
// A preparation error is shown through MessageService and closes the window.
class ReportPreviewDialog : public QDialog
{
    Q_OBJECT

public:
    // Returns true when the template was changed; the report is then
    // prepared again.
    using DesignHandler = std::function<bool()>;

    enum class ExportFormat { Pdf, Png, Csv };

    // The template and the context must outlive the dialog. `templateFile`
    // is where the template came from; it need not exist.
    ReportPreviewDialog(ReportTemplate &reportTemplate, ReportEvaluationContext &context,
                        const QString &templateFile, QWidget *parent = nullptr);
    ~ReportPreviewDialog() override;

    // What the user may do with the report shown: print and export it, or
    // change its template (design and save). A refused command stays in
    // place, disabled, and says why.
    struct Permissions
    {
        bool print = true;
        bool design = true;
    };

    // "Tasarla" is shown only while a handler is set.
    void setDesignHandler(DesignHandler handler);
    void setPermissions(Permissions permissions);

    const PreparedReport &preparedReport() const { return m_report; }
    bool isPreparing() const;
    PreviewPageView *pageView() const { return m_view; }
    PreviewToolBar *toolBar() const { return m_toolBar; }
    QString pageStatus() const;
    // The notice bar's text listing the skipped parts; empty when none.
    QString skippedNotice() const;
    // The print command's notices about what is printed (the context's), one
    // per line; empty when it has none.
    QString programNotice() const;
    // The last find or export result shown in the status line.
    QString statusMessage() const;

    // Each tells its faults, a refused right among them, through
    // MessageService and returns false then.
    bool findNext(const QString &text);
    bool exportTo(ExportFormat format, const QString &fileName);
    bool saveTemplateAs(const QString &fileName);
    // Prints the chosen pages, moved by the printer's calibration when the
    // printer is a real one (never in a PDF file).
    bool printTo(QPrinter &printer);

public slots:
    // Prepares the report (again), replacing the pages shown.
    void prepare();
    void reject() override;

signals:
    void firstPageShown();
    void preparationFinished();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void connectCommands();
    void setPreparing(bool preparing);
    void showPages();
    void showTemplateNotices();
    void showStatusMessage(const QString &text);
    void printWithDialog();
    void printOnDefaultPrinter();
    void chooseExport(ExportFormat format);
    void chooseTemplateFile();
    void openCalibration();
    void design();

    ReportTemplate &m_template;
    QString m_templateFile;
    PreparedReport m_report;
    PreviewPreparation *m_preparation = nullptr;
    PreviewTextSearch m_search;
    DesignHandler m_designHandler;
    Permissions m_permissions;
    bool m_started = false;

    PreviewToolBar *m_toolBar = nullptr;
    QLabel *m_noticeBar = nullptr;
    QLabel *m_programNotice = nullptr;
    PreviewPageView *m_view = nullptr;
    QLabel *m_pageStatus = nullptr;
    QLabel *m_preparingLabel = nullptr;
    QProgressBar *m_busy = nullptr;
    QLabel *m_message = nullptr;
};
