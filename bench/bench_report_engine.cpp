// Preparing a list report of N rows in memory: a page header, a master band
// of five memos, a page footer with [Page#]/[TotalPages#] (so the report is
// prepared twice) and a summary with a SUM. Times 10 000 and 20 000 rows
// (target under 2 s for 10 000; doubling the rows at most doubles the time),
// then writing each prepared report to a PDF file in a temporary folder, in
// pages per second (target 200 or more).
//
// usage: bench_report_engine [--tekrar N]
// Run with QT_QPA_PLATFORM=offscreen where no display is at hand.

#include "BenchFigures.h"
#include "BenchListReport.h"
#include "report/engine/ReportEngine.h"
#include "report/export/PdfExporter.h"
#include "report/export/ReportExportError.h"
#include "report/expression/ReportEvaluationContext.h"
#include "report/expression/ReportExpressionError.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <ctime>
#include <tuple>
#include <vector>

using namespace BenchFigures;
using namespace BenchListReport;
using namespace Qt::StringLiterals;

namespace {

QTextStream out(stdout);

// The time to prepare the report over the rows of `source`, and the report.
std::pair<double, PreparedReport> prepareOnce(const ReportTemplate &reportTemplate, ReportMemoryDataSource &source)
{
    ReportEvaluationContext context;
    context.bind(&source);
    PreparedReport report;
    const double time = millisecondsOf([&] { report = ReportEngine::prepare(reportTemplate, context); });
    return {time, report};
}

struct PdfRate
{
    double pagesPerSecond = 0.0;
    // Pages per second of the process's processor time: the figure to
    // compare on a machine that other work keeps busy.
    double pagesPerCpuSecond = 0.0;
};

PdfRate pdfRate(const PreparedReport &report, const QString &fileName)
{
    const std::clock_t cpuStart = std::clock();
    const double milliseconds = millisecondsOf([&] { PdfExporter::write(report, fileName); });
    const double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    return {report.pages.size() / milliseconds * 1000.0, report.pages.size() / cpuSeconds};
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = args.indexOf(u"--tekrar"_s);
    const int repeats = at > 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : 5;

    try {
        const ReportTemplate reportTemplate = listTemplate(PageNumbering::PageOfTotalPages);
        ReportMemoryDataSource smallSource = notes(10000);
        ReportMemoryDataSource largeSource = notes(20000);
        // The sizes alternate and the ratio is taken pair by pair, so that
        // what else the machine does weighs on both alike.
        std::vector<double> smallTimes, largeTimes, ratios;
        PreparedReport smallReport, largeReport;
        for (int i = 0; i < repeats; ++i) {
            double small = 0.0, large = 0.0;
            std::tie(small, smallReport) = prepareOnce(reportTemplate, smallSource);
            std::tie(large, largeReport) = prepareOnce(reportTemplate, largeSource);
            smallTimes.push_back(small);
            largeTimes.push_back(large);
            ratios.push_back(large / small);
        }
        out << u"preparing the list report: 10 000 rows %1 ms (%2 pages), 20 000 rows %3 ms (%4 pages), "
               "ratio %5 (medians of %6 alternating rounds)\n"_s.arg(median(smallTimes), 0, 'f', 1)
                   .arg(smallReport.pages.size())
                   .arg(median(largeTimes), 0, 'f', 1)
                   .arg(largeReport.pages.size())
                   .arg(median(ratios), 0, 'f', 2)
                   .arg(repeats);
        out.flush();

        QTemporaryDir folder;
        const QString fileName = folder.filePath(u"liste.pdf"_s);
        std::vector<double> smallRates, largeRates, smallCpuRates, largeCpuRates;
        for (int i = 0; i < repeats; ++i) {
            const PdfRate small = pdfRate(smallReport, fileName);
            const PdfRate large = pdfRate(largeReport, fileName);
            smallRates.push_back(small.pagesPerSecond);
            smallCpuRates.push_back(small.pagesPerCpuSecond);
            largeRates.push_back(large.pagesPerSecond);
            largeCpuRates.push_back(large.pagesPerCpuSecond);
        }
        out << u"writing it to PDF: 10 000 rows %1 pages/s (%2 per processor second), 20 000 rows %3 pages/s "
               "(%4 per processor second); medians of %5 alternating rounds, %6 KB for 20 000 rows\n"_s
                   .arg(median(smallRates), 0, 'f', 0)
                   .arg(median(smallCpuRates), 0, 'f', 0)
                   .arg(median(largeRates), 0, 'f', 0)
                   .arg(median(largeCpuRates), 0, 'f', 0)
                   .arg(repeats)
                   .arg(QFileInfo(fileName).size() / 1024);
    } catch (const ReportExpressionError &e) {
        QTextStream(stderr) << "bench_report_engine: " << e.message() << '\n';
        return 1;
    } catch (const ReportExportError &e) {
        QTextStream(stderr) << "bench_report_engine: " << e.message() << '\n';
        return 1;
    }
    return 0;
}
