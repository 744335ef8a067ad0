// The preview of a 1 000-page list report: the time from opening the
// preview until its first page has been painted (target under 1 s), the
// median of several openings. The report has no [TotalPages#], so the first
// page can show while the rest is still being prepared. Each opening is
// closed as soon as its first page is shown, which stops the preparation.
//
// usage: bench_report_preview [--tekrar N]
// Run with QT_QPA_PLATFORM=offscreen where no display is at hand.

#include "BenchFigures.h"
#include "report/BandRelations.h"
#include "report/ReportEngine.h"
#include "report/ReportEvaluationContext.h"
#include "report/ReportMemoryDataSource.h"
#include "report/ReportTemplate.h"
#include "report/preview/ReportPreviewDialog.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>

#include <vector>

using namespace BenchFigures;
using namespace Qt::StringLiterals;

namespace {

constexpr int rowsPerPage = 56; // A4 with 10 mm margins, 18-unit rows, a header and a footer
constexpr int pages = 1000;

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

ReportTemplate listTemplate()
{
    ReportPage page;
    page.name = u"Page1"_s;
    ReportObject amount = memo(u"Amount"_s, 560, 120, u"[Notes.\"TUTAR\"]"_s);
    amount.displayFormat = {ReportDisplayFormat::Kind::Numeric, u"%2.2n"_s};
    amount.horizontalAlignment = HorizontalAlignment::Right;
    ReportObject due = memo(u"Due"_s, 440, 110, u"[Notes.\"VADE\"]"_s);
    due.displayFormat = {ReportDisplayFormat::Kind::DateTime, u"dd.mm.yyyy"_s};
    page.bands = {
        band(ReportBandKind::PageHeader, u"PageHeader1"_s, 0, {memo(u"Title"_s, 0, 400, u"Senet Listesi"_s)}),
        band(ReportBandKind::MasterData, u"MasterData1"_s, 40,
             {memo(u"Line"_s, 0, 50, u"[Line#]"_s), memo(u"Number"_s, 50, 90, u"[Notes.\"SENET_NO\"]"_s),
              memo(u"Debtor"_s, 140, 290, u"[Notes.\"BORCLU\"]"_s), due, amount},
             u"Notes"_s),
        band(ReportBandKind::PageFooter, u"PageFooter1"_s, 120, {memo(u"Page"_s, 500, 180, u"Sayfa [Page#]"_s)}),
    };
    BandRelations::resolve(page);
    ReportTemplate reportTemplate;
    reportTemplate.pages.append(page);
    return reportTemplate;
}

ReportMemoryDataSource notes(int rows)
{
    ReportMemoryDataSource source(u"Notes"_s, {u"SENET_NO"_s, u"BORCLU"_s, u"VADE"_s, u"TUTAR"_s});
    const QDate start(2024, 1, 5);
    for (int i = 0; i < rows; ++i)
        source.appendRow({i + 1, u"Borçlu Adı Soyadı %1"_s.arg(i % 997), start.addMonths(i % 36),
                          1000.0 + (i % 250) * 12.5});
    return source;
}

// Opens the preview and returns the milliseconds until its first page was
// painted; the preview is closed right after.
double firstPageTime(ReportTemplate &reportTemplate, ReportEvaluationContext &context)
{
    QElapsedTimer timer;
    timer.start();
    ReportPreviewDialog dialog(reportTemplate, context, u"Liste.fr3"_s);
    double shownAfter = -1.0;
    QEventLoop loop;
    QObject::connect(&dialog, &ReportPreviewDialog::firstPageShown, &dialog, [&] {
        shownAfter = timer.nsecsElapsed() / 1e6;
        QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
    });
    QObject::connect(&dialog, &QDialog::rejected, &loop, &QEventLoop::quit);
    QObject::connect(&dialog, &ReportPreviewDialog::preparationFinished, &loop, &QEventLoop::quit);
    dialog.show();
    loop.exec();
    while (dialog.isPreparing())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return shownAfter;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = args.indexOf(u"--tekrar"_s);
    const int repeats = at > 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : 5;

    ReportTemplate reportTemplate = listTemplate();
    ReportMemoryDataSource source = notes(rowsPerPage * pages);
    ReportEvaluationContext context;
    context.bind(&source);

    double wholeTime = 0.0;
    qsizetype wholePages = 0;
    wholeTime = millisecondsOf([&] { wholePages = ReportEngine::prepare(reportTemplate, context).pages.size(); });

    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        const double time = firstPageTime(reportTemplate, context);
        if (time < 0.0) {
            QTextStream(stderr) << "bench_report_preview: the preview showed no page\n";
            return 1;
        }
        times.push_back(time);
    }
    QTextStream(stdout) << u"preview of a %1-page report (%2 rows, whole report prepared in %3 ms): first page "
                           "shown after %4 ms (median of %5 openings; fastest %6 ms, slowest %7 ms)\n"_s
                               .arg(wholePages)
                               .arg(source.rowCount().value_or(0))
                               .arg(wholeTime, 0, 'f', 0)
                               .arg(median(times), 0, 'f', 1)
                               .arg(repeats)
                               .arg(*std::min_element(times.begin(), times.end()), 0, 'f', 1)
                               .arg(*std::max_element(times.begin(), times.end()), 0, 'f', 1);
    return 0;
}
