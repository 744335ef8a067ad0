/*
 * Paints each prepared page onto a white RGB image and saves it as its own PNG through QSaveFile,
 * returning the names written. The first failure throws, and pages saved before it stay on disk.
 */
#include "PngExporter.h"

#include "PreparedPagePainter.h"
#include "ReportExportError.h"
#include "report/engine/PreparedReport.h"
#include "report/template/ReportUnits.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

QImage pageImage(const PreparedPage &page, int dotsPerInch)
{
    // The image size is the page size in report units times dots per inch over
    // ReportUnits::perInch.
    const double scale = dotsPerInch / ReportUnits::perInch;
    QImage image((page.size * scale).toSize(), QImage::Format_RGB32);
    // The resolution is stored per metre; at 150 dpi, 150 / 0.0254 rounds to 5906.
    const int dotsPerMetre = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparedPagePainter::paint(painter, page, scale);
    return image;
}

} // namespace

QString PngExporter::pageFileName(const QString &baseName, qsizetype pageNumber)
{
    // Numbers are not padded: base "out" gives out-1.png through out-10.png.
    return u"%1-%2.png"_s.arg(baseName).arg(pageNumber);
}

QStringList PngExporter::write(const PreparedReport &report, const QString &baseName, int dotsPerInch)
{
    if (report.pages.isEmpty())
        throw ReportExportError(baseName, u"raporda yazılacak sayfa yok"_s);
    QStringList written;
    for (qsizetype i = 0; i < report.pages.size(); ++i) {
        // Files are numbered from 1, one per page in order.
        const QString fileName = pageFileName(baseName, i + 1);
        QSaveFile file(fileName);
        if (!file.open(QIODevice::WriteOnly))
            throw ReportExportError(fileName, u"PNG dosyası açılamadı (%1)"_s.arg(file.errorString()));
        if (!pageImage(report.pages.at(i), dotsPerInch).save(&file, "PNG") || !file.commit())
            throw ReportExportError(fileName, u"PNG dosyası yazılamadı (%1)"_s.arg(file.errorString()));
        written.append(fileName);
    }
    return written;
}
