// The preview of a 1 000-page list report: the time from opening the
// preview until its first page has been painted (target under 1 s), the
// median of several openings. The report has no [TotalPages#], so the first
// page can show while the rest is still being prepared. Each opening is
// closed as soon as its first page is shown, which stops the preparation.
//
// usage: bench_report_preview [--tekrar N]
// Run with QT_QPA_PLATFORM=offscreen where no display is at hand.

#include "BenchFigures.h"
#include "BenchListReport.h"
#include "report/engine/ReportEngine.h"
#include "report/expression/ReportEvaluationContext.h"
#include "report/preview/ReportPreviewDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>

#include <vector>

using namespace BenchFigures;
using namespace BenchListReport;
using namespace Qt::StringLiterals;

namespace {

constexpr int rowsPerPage = 56; // A4 with 10 mm margins, 18-unit rows, a header and a footer
constexpr int pages = 1000;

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

    ReportTemplate reportTemplate = listTemplate(PageNumbering::PageOnly);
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
