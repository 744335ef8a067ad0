/*
 * Builds the list report the benchmarks print and a matching generated data source. The memo
 * helper places each object at the top of its band, 18 high. The band helper spans the 718-wide
 * page, also 18 high. listTemplate stacks four bands at tops 0, 40, 80 and 120, binds only the
 * master band to "Notes", and runs BandRelations::resolve once every band is in place. notes fills
 * rows whose columns follow the order of the field names it declares.
 */
#include "BenchListReport.h"

#include "report/template/BandRelations.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace BenchListReport {
namespace {

ReportObject memo(const QString &name, double left, double width, const QString &text)
{
    ReportObject object;
    object.name = name;
    object.geometry = QRectF(left, 0.0, width, 18.0);
    object.text = text;
    return object;
}

ReportBand band(ReportBandKind kind, const QString &name, double top, const QList<ReportObject> &objects,
                const QString &dataSetName = {})
{
    ReportBand band;
    band.kind = kind;
    band.name = name;
    band.geometry = QRectF(0.0, top, 718.0, 18.0);
    band.objects = objects;
    band.dataSetName = dataSetName;
    return band;
}

} // namespace

ReportTemplate listTemplate(PageNumbering numbering)
{
    ReportPage page;
    page.name = u"Page1"_s;
    ReportObject amount = memo(u"Amount"_s, 560, 120, u"[Notes.\"TUTAR\"]"_s);
    // Formats the amount to two decimals, aligned right.
    amount.displayFormat = {ReportDisplayFormat::Kind::Numeric, u"%2.2n"_s};
    amount.horizontalAlignment = HorizontalAlignment::Right;
    ReportObject due = memo(u"Due"_s, 440, 110, u"[Notes.\"VADE\"]"_s);
    due.displayFormat = {ReportDisplayFormat::Kind::DateTime, u"dd.mm.yyyy"_s};
    // The page number alone, or the page number with the total page count.
    const QString pageText =
        numbering == PageNumbering::PageOnly ? u"Sayfa [Page#]"_s : u"Sayfa [Page#] / [TotalPages#]"_s;
    page.bands = {
        band(ReportBandKind::PageHeader, u"PageHeader1"_s, 0, {memo(u"Title"_s, 0, 400, u"Senet Listesi"_s)}),
        band(ReportBandKind::MasterData, u"MasterData1"_s, 40,
             {memo(u"Line"_s, 0, 50, u"[Line#]"_s), memo(u"Number"_s, 50, 90, u"[Notes.\"SENET_NO\"]"_s),
              memo(u"Debtor"_s, 140, 290, u"[Notes.\"BORCLU\"]"_s), due, amount},
             u"Notes"_s),
        band(ReportBandKind::ReportSummary, u"ReportSummary1"_s, 80,
             {memo(u"Total"_s, 400, 280, u"Toplam: [SUM(<Notes.\"TUTAR\">, MasterData1)]"_s)}),
        band(ReportBandKind::PageFooter, u"PageFooter1"_s, 120, {memo(u"Page"_s, 500, 180, pageText)}),
    };
    BandRelations::resolve(page);
    ReportTemplate reportTemplate;
    reportTemplate.pages.append(page);
    return reportTemplate;
}

ReportMemoryDataSource notes(int rows)
{
    ReportMemoryDataSource source(u"Notes"_s, {u"SENET_NO"_s, u"BORCLU"_s, u"VADE"_s, u"TUTAR"_s, u"ACIKLAMA"_s});
    const QDate start(2024, 1, 5);
    // Values repeat by row index: debtor names every 997 rows, due months every 36, amounts every
    // 250. Row 251 gives note 252, due 2026-12-05 (35 months after the start), amount 1012.5.
    for (int i = 0; i < rows; ++i)
        source.appendRow({i + 1, u"Borçlu Adı Soyadı %1"_s.arg(i % 997), start.addMonths(i % 36),
                          1000.0 + (i % 250) * 12.5, u"Taksit"_s});
    return source;
}

} // namespace BenchListReport
