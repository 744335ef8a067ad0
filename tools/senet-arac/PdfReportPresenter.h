#pragma once

#include "report/engine/ReportPresenter.h"

#include <QString>
#include <QStringList>

// Prepares the report a print command shows and writes it to a PDF file in
// place of the preview. A missing template or a report that prints nothing
// raises PrintFailure and writes no file, so a script never archives an
// empty page as a note. The print command's notices, and the texts that
// print cut at their boxes, are kept for the script's output, since no
// preview shows them. The failure for an empty report asks about the likely
// cause, which depends on what was printed: `emptyReportQuestion` (such as
// "borçlunun yazdırılacak senedi yok mu?").
class PdfReportPresenter : public ReportPresenter
{
public:
    PdfReportPresenter(const QString &pdfFile, const QString &emptyReportQuestion)
        : m_pdfFile(pdfFile)
        , m_emptyReportQuestion(emptyReportQuestion)
    {
    }

    void present(ReportTemplate &reportTemplate, ReportEvaluationContext &context,
                 const QString &templateFile) override;

    int pageCount() const { return m_pageCount; }
    const QStringList &notices() const { return m_notices; }

private:
    QString m_pdfFile;
    QString m_emptyReportQuestion;
    int m_pageCount = 0;
    QStringList m_notices;
};
