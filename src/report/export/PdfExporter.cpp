#include "PdfExporter.h"

#include "PreparedPagePainter.h"
#include "ReportExportError.h"
#include "report/engine/PreparedReport.h"
#include "report/template/ReportUnits.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

// Prepared coordinates already include the margins, so the PDF page has none.
QPageLayout layoutOf(const PreparedPage &page)
{
    const QSizeF millimetres = page.size / ReportUnits::perMillimetre;
    return QPageLayout(QPageSize(millimetres, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF());
}

} // namespace

void PdfExporter::write(const PreparedReport &report, const QString &fileName)
{
    if (report.pages.isEmpty())
        throw ReportExportError(fileName, u"raporda yazılacak sayfa yok"_s);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportExportError(fileName, u"PDF dosyası açılamadı (%1)"_s.arg(file.errorString()));

    QPdfWriter writer(&file);
    writer.setResolution(dotsPerInch);
    writer.setCreator(u"Senet"_s);
    writer.setPageLayout(layoutOf(report.pages.first()));
    QPainter painter;
    if (!painter.begin(&writer))
        throw ReportExportError(fileName, u"PDF sayfası başlatılamadı"_s);
    const double scale = dotsPerInch / ReportUnits::perInch;
    for (qsizetype i = 0; i < report.pages.size(); ++i) {
        const PreparedPage &page = report.pages.at(i);
        if (i > 0) {
            writer.setPageLayout(layoutOf(page));
            writer.newPage();
        }
        PreparedPagePainter::paint(painter, page, scale);
    }
    painter.end();
    if (!file.commit())
        throw ReportExportError(fileName, u"PDF dosyası yazılamadı (%1)"_s.arg(file.errorString()));
}
