#include "ReportPrinter.h"

#include "report/engine/PreparedReport.h"
#include "report/export/PreparedPagePainter.h"
#include "report/export/ReportExportError.h"
#include "report/template/ReportUnits.h"

#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace {

// A printer knows papers by their portrait size, so a page lying wide asks
// for its paper turned rather than for a paper of that shape. A size close
// to a standard one is taken as that paper, which drivers accept readily.
QPageLayout layoutOf(const PreparedPage &page)
{
    const QSizeF millimetres = page.size / ReportUnits::perMillimetre;
    const bool landscape = millimetres.width() > millimetres.height();
    const QSizeF portrait = landscape ? millimetres.transposed() : millimetres;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

QString printerLabel(const QPrinter &printer)
{
    if (!printer.printerName().isEmpty())
        return printer.printerName();
    return printer.outputFileName().isEmpty() ? u"Yazıcı"_s : printer.outputFileName();
}

// The order of the sheets: every page of a copy before the next copy when
// collating, otherwise each page as many times as there are copies.
QList<qsizetype> sheetOrder(const QList<qsizetype> &pages, int copies, bool collate)
{
    QList<qsizetype> sheets;
    if (collate) {
        for (int copy = 0; copy < copies; ++copy)
            sheets += pages;
    } else {
        for (qsizetype page : pages)
            sheets.insert(sheets.size(), copies, page);
    }
    return sheets;
}

} // namespace

QList<qsizetype> ReportPrinter::selectedPages(const PreparedReport &report, const QPrinter &printer,
                                              qsizetype currentPage)
{
    const qsizetype count = report.pages.size();
    QList<qsizetype> pages;
    switch (printer.printRange()) {
    case QPrinter::CurrentPage:
        if (currentPage >= 0 && currentPage < count)
            pages.append(currentPage);
        break;
    case QPrinter::PageRange: {
        const QPageRanges ranges = printer.pageRanges();
        for (qsizetype i = 0; i < count; ++i) {
            if (ranges.isEmpty() || ranges.contains(int(i) + 1))
                pages.append(i);
        }
        break;
    }
    case QPrinter::AllPages:
    case QPrinter::Selection:
        for (qsizetype i = 0; i < count; ++i)
            pages.append(i);
        break;
    }
    return pages;
}

void ReportPrinter::print(const PreparedReport &report, QPrinter &printer, const PrinterOffset &offset,
                          qsizetype currentPage)
{
    const QList<qsizetype> pages = selectedPages(report, printer, currentPage);
    if (pages.isEmpty())
        throw ReportExportError(printerLabel(printer), u"seçilen aralıkta yazdırılacak sayfa yok"_s);
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    const QList<qsizetype> sheets = sheetOrder(pages, copies, printer.collateCopies());

    // Prepared coordinates start at the paper's corner and already hold
    // the margins.
    printer.setFullPage(true);
    printer.setPageLayout(layoutOf(report.pages.at(sheets.first())));
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportExportError(printerLabel(printer), u"yazdırma başlatılamadı"_s);
    const double dotsPerMillimetre = printer.resolution() / 25.4;
    const double scale = printer.resolution() / ReportUnits::perInch;
    const QPointF shift(offset.xMillimetres * dotsPerMillimetre, offset.yMillimetres * dotsPerMillimetre);
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        const PreparedPage &page = report.pages.at(sheets.at(i));
        if (i > 0) {
            printer.setPageLayout(layoutOf(page));
            if (!printer.newPage())
                throw ReportExportError(printerLabel(printer), u"yeni sayfaya geçilemedi"_s);
        }
        painter.save();
        painter.translate(shift);
        PreparedPagePainter::paint(painter, page, scale);
        painter.restore();
    }
    if (!painter.end())
        throw ReportExportError(printerLabel(printer), u"yazdırma tamamlanamadı"_s);
}
