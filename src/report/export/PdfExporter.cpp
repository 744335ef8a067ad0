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

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// Prepared coordinates already include the margins, so the PDF page has none.
QPageLayout layoutOf(const PreparedPage &page)
{
    const QSizeF millimetres = page.size / ReportUnits::perMillimetre;
    return QPageLayout(QPageSize(millimetres, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF());
}

// The writer allocates and frees the same large blocks for every page: the
// page's content, the compressor's state and its output. The C library
// hands blocks that large back to the kernel as soon as they are freed, so
// each page paid again for fresh zeroed memory, about a quarter of the
// time a page took. Kept in the heap, the next page reuses them; the heap
// keeps at most 64 MB it does not use.
void keepLargeBlocksInTheHeap()
{
#ifdef __GLIBC__
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    });
#endif
}

} // namespace

void PdfExporter::write(const PreparedReport &report, const QString &fileName)
{
    if (report.pages.isEmpty())
        throw ReportExportError(fileName, u"raporda yazılacak sayfa yok"_s);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportExportError(fileName, u"PDF dosyası açılamadı (%1)"_s.arg(file.errorString()));

    keepLargeBlocksInTheHeap();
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
