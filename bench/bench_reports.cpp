// The company-wide list reports of the "Rapor" menu on a large company, run
// as the menu runs them (ReportCommands over Tbl_Rapor1, the shipped
// templates, the modal preview preparing the report itself):
//   - "Bakiye Listesi": from the command to the first page painted in the
//     preview and to the whole report prepared, beside its two parts on
//     their own: a bare client cursor fetching the statement's rows, and the
//     engine preparing the same template over those rows held in memory;
//     the memory figures below; then the prepared report written to PDF, in
//     pages per second;
//   - "Portföy Listesi": the first page, how the event loop fares before and
//     after it (the longest gap between two turns, and how many turns while
//     the rest is prepared), and the growth of the process's peak resident
//     memory while the preview prepares, per printed row, beside the bytes
//     the prepared pages hold themselves.
// Each time is given by the clock and in the process's processor time: on a
// shared machine only the second compares runs.
//
// usage: bench_reports COMPANY.FDB [--tekrar N]
// FIRMA.FDB must lie beside the company file. Run with QT_QPA_PLATFORM=offscreen
// where no display is at hand. The login comes from SENET_DB_USER and
// SENET_DB_PASSWORD when set.

#include "BareCursor.h"
#include "BenchCommandLine.h"
#include "BenchFigures.h"
#include "data/TFrm_DataModule.h"
#include "data/TFrm_DataModule_Firma.h"
#include "fb/Dataset.h"
#include "printing/ListReportStatements.h"
#include "printing/ReportCommands.h"
#include "printing/TFrm_DataModule_Rapor.h"
#include "report/engine/ReportEngine.h"
#include "report/engine/ReportPresenter.h"
#include "report/export/PdfExporter.h"
#include "report/expression/ReportEvaluationContext.h"
#include "report/expression/ReportMemoryDataSource.h"
#include "report/preview/ReportPreviewDialog.h"
#include "report/template/Fr3Reader.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QSet>
#include <QTimer>

#include <ctime>
#include <exception>
#include <vector>

using namespace BenchFigures;
using namespace Qt::StringLiterals;

namespace {

QTextStream out(stdout);

// Milliseconds of processor time the process has used; on a machine that
// other work keeps busy the clock says little, this says what the work cost.
double processorMilliseconds()
{
    return double(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

// What one opening of the preview showed, in milliseconds from the command,
// by the clock and in processor time.
struct PreviewFigures
{
    double firstPage = -1.0;
    double whole = -1.0;
    double firstPageProcessor = -1.0;
    double wholeProcessor = -1.0;
    double stallBeforeFirstPage = 0.0; // the longest gap between two turns of the event loop
    double stallAfterFirstPage = 0.0;
    int turnsAfterFirstPage = 0;       // turns of the event loop while the rest was prepared
    qint64 rows = 0;                   // rows of Tbl_Rapor1
    qint64 rowBufferBytes = 0;         // what Tbl_Rapor1 holds of them
    qint64 residentAtPresent = 0;      // bytes, when the preview opened
    qint64 peakWhilePreparing = 0;     // bytes, the process's peak while the preview prepared
    PreparedReport report;
};

// Opens the program's preview dialog on what the command hands over, as the
// menu's presenter does, and closes it once the report is whole. The clock
// starts with the command; a zero-interval timer records each turn of the
// event loop, so a preparation that keeps the window answering shows as
// many short gaps, one that blocks it as one long gap.
class MeasuringPresenter : public ReportPresenter
{
public:
    MeasuringPresenter(QElapsedTimer &clock, double processorStart, fb::Dataset &rows)
        : m_clock(clock)
        , m_processorStart(processorStart)
        , m_rows(rows)
    {
    }

    void present(ReportTemplate &reportTemplate, ReportEvaluationContext &context, const QString &templateFile) override
    {
        resetPeakMemory();
        figures.residentAtPresent = processStatusBytes("VmRSS");
        ReportPreviewDialog dialog(reportTemplate, context, templateFile);
        qint64 lastTurn = m_clock.nsecsElapsed();
        QTimer turns;
        turns.setInterval(0);
        QObject::connect(&turns, &QTimer::timeout, [&] {
            const qint64 now = m_clock.nsecsElapsed();
            const double gap = (now - lastTurn) / 1e6;
            lastTurn = now;
            if (figures.firstPage < 0) {
                figures.stallBeforeFirstPage = std::max(figures.stallBeforeFirstPage, gap);
            } else {
                figures.stallAfterFirstPage = std::max(figures.stallAfterFirstPage, gap);
                ++figures.turnsAfterFirstPage;
            }
        });
        QObject::connect(&dialog, &ReportPreviewDialog::firstPageShown, &dialog,
                         [&] {
                             figures.firstPage = m_clock.nsecsElapsed() / 1e6;
                             figures.firstPageProcessor = processorMilliseconds() - m_processorStart;
                         });
        QObject::connect(&dialog, &ReportPreviewDialog::preparationFinished, &dialog, [&] {
            figures.whole = m_clock.nsecsElapsed() / 1e6;
            figures.wholeProcessor = processorMilliseconds() - m_processorStart;
            figures.peakWhilePreparing = processStatusBytes("VmHWM");
            // The rows are fetched as the report walks them: all are in by now.
            figures.rows = m_rows.recordCount();
            figures.rowBufferBytes = m_rows.bufferBytes();
            figures.report = dialog.preparedReport();
            QMetaObject::invokeMethod(&dialog, &QDialog::accept, Qt::QueuedConnection);
        });
        turns.start();
        dialog.exec();
    }

    PreviewFigures figures;

private:
    // The peak the kernel keeps starts again from the current size.
    static void resetPeakMemory()
    {
        QFile clearRefs(u"/proc/self/clear_refs"_s);
        if (clearRefs.open(QIODevice::WriteOnly))
            clearRefs.write("5");
    }

    QElapsedTimer &m_clock;
    double m_processorStart;
    fb::Dataset &m_rows;
};

PreviewFigures runCommand(TFrm_DataModule_Rapor &reports, const QString &caption)
{
    QElapsedTimer clock;
    MeasuringPresenter presenter(clock, processorMilliseconds(), reports.data().Tbl_Rapor1);
    reports.setPresenter(&presenter);
    clock.start();
    ReportCommands(reports).run(caption);
    reports.setPresenter(nullptr);
    if (presenter.figures.whole < 0)
        throw std::runtime_error("the preview did not finish preparing");
    return std::move(presenter.figures);
}

// The rows of an open dataset, copied into memory under `name`.
ReportMemoryDataSource inMemory(const QString &name, fb::Dataset &rows)
{
    QStringList fieldNames;
    for (const fb::Field &field : rows.fields())
        fieldNames.append(field.name);
    ReportMemoryDataSource source(name, fieldNames);
    for (int row = 0; row < rows.recordCount(); ++row) {
        QVariantList values;
        values.reserve(fieldNames.size());
        for (int column = 0; column < fieldNames.size(); ++column)
            values.append(rows.value(row, column));
        source.appendRow(values);
    }
    return source;
}

// The bytes the prepared pages hold themselves: their lists as allocated,
// the texts' characters and the styles of texts and boxes (each once, as
// they are shared). With `sharedOnce` characters several texts share are
// counted once, as they are held; without, once per text.
qint64 preparedBytes(const PreparedReport &report, bool sharedOnce)
{
    QSet<const QChar *> counted;
    QSet<const void *> styles;
    qint64 bytes = report.pages.capacity() * qint64(sizeof(PreparedPage));
    for (const PreparedPage &page : report.pages) {
        bytes += page.bands.capacity() * qint64(sizeof(PreparedBand)) + page.lines.capacity() * qint64(sizeof(PreparedLine))
                 + page.rectangles.capacity() * qint64(sizeof(PreparedRectangle))
                 + page.pictures.capacity() * qint64(sizeof(PreparedPicture))
                 + page.texts.capacity() * qint64(sizeof(PreparedText));
        for (const PreparedRectangle &rectangle : page.rectangles) {
            if (!styles.contains(rectangle.style.data())) {
                styles.insert(rectangle.style.data());
                bytes += sizeof(PreparedBoxStyle);
            }
        }
        for (const PreparedText &text : page.texts) {
            if (!styles.contains(text.style.data())) {
                styles.insert(text.style.data());
                bytes += sizeof(PreparedTextStyle);
            }
            if (!sharedOnce || (!text.text.isEmpty() && !counted.contains(text.text.constData()))) {
                if (sharedOnce)
                    counted.insert(text.text.constData());
                bytes += text.text.capacity() * qint64(sizeof(QChar));
            }
        }
    }
    return bytes;
}

// The memory figures of one preparation in the preview, per printed row.
QString memoryPerRow(const PreviewFigures &figures)
{
    const double megabyte = 1024.0 * 1024.0;
    const qint64 rows = std::max<qint64>(figures.rows, 1);
    return u"resident memory when the preview opened: %1 MB; peak while preparing: %2 MB; growth %3 bytes per printed "
           "row, of which the fetched rows hold %6 and the prepared pages %4 (aim under 1 024; %5 counting shared "
           "characters once per text)"_s
        .arg(figures.residentAtPresent / megabyte, 0, 'f', 0)
        .arg(figures.peakWhilePreparing / megabyte, 0, 'f', 0)
        .arg((figures.peakWhilePreparing - figures.residentAtPresent) / rows)
        .arg(preparedBytes(figures.report, true) / rows)
        .arg(preparedBytes(figures.report, false) / rows)
        .arg(figures.rowBufferBytes / rows);
}

QString milliseconds(const std::vector<double> &times)
{
    return u"median %1 ms (fastest %2, slowest %3)"_s.arg(median(times), 0, 'f', 0)
        .arg(*std::min_element(times.begin(), times.end()), 0, 'f', 0)
        .arg(*std::max_element(times.begin(), times.end()), 0, 'f', 0);
}

void balanceList(TFrm_DataModule_Rapor &reports, const BenchCommandLine &line)
{
    const QString statement = ListReportStatements::balance().join(u'\n');
    BareCursor cursor(line.companyFile, line.user, line.password);
    std::vector<double> firstPages, wholes, fetches, engines;
    std::vector<double> firstPagesProcessor, wholesProcessor, fetchesProcessor, enginesProcessor;
    qint64 rows = 0;
    PreparedReport prepared;
    QString memory;
    for (int round = 0; round < line.count; ++round) {
        // The bare cursor runs just before each command, so both meet the
        // same caches.
        const double fetchStart = processorMilliseconds();
        fetches.push_back(millisecondsOf([&] { rows = cursor.fetchAll(statement); }));
        fetchesProcessor.push_back(processorMilliseconds() - fetchStart);
        PreviewFigures figures = runCommand(reports, u"Bakiye Listesi"_s);
        firstPages.push_back(figures.firstPage);
        wholes.push_back(figures.whole);
        firstPagesProcessor.push_back(figures.firstPageProcessor);
        wholesProcessor.push_back(figures.wholeProcessor);
        memory = memoryPerRow(figures);
        prepared = std::move(figures.report);
    }
    out << u"Bakiye Listesi (%1 debtors, %2 pages):\n"_s.arg(rows).arg(prepared.pages.size());
    out << u"  command to first page painted in the preview: %1; processor %2\n"_s.arg(milliseconds(firstPages),
                                                                                    milliseconds(firstPagesProcessor));
    out << u"  command to whole report prepared: %1; processor %2\n"_s.arg(milliseconds(wholes),
                                                                       milliseconds(wholesProcessor));
    out << u"  bare client cursor fetching the statement's rows: %1; processor %2\n"_s.arg(
        milliseconds(fetches), milliseconds(fetchesProcessor));
    out << u"  %1\n"_s.arg(memory);
    out.flush();

    // The engine alone: the same template over the same rows held in memory.
    fb::Dataset &query = reports.data().Tbl_Rapor1;
    query.close();
    query.setSelectSql(statement);
    query.open();
    ReportMemoryDataSource balanceRows = inMemory(u"Fr_Rapor"_s, query);
    query.close();
    ReportMemoryDataSource company = inMemory(u"Fr_Firma"_s, reports.registry().Tbl_Firmalar);
    const ReportTemplate reportTemplate = Fr3Reader::load(reports.reportPath(u"Bakiye_Listesi.fr3"_s));
    for (int round = 0; round < line.count; ++round) {
        ReportEvaluationContext context;
        context.bind(&balanceRows);
        context.bind(&company);
        const double engineStart = processorMilliseconds();
        engines.push_back(millisecondsOf([&] { ReportEngine::prepare(reportTemplate, context); }));
        enginesProcessor.push_back(processorMilliseconds() - engineStart);
    }
    const double engine = median(engines);
    out << u"  engine over the rows in memory: %1, %2 rows/s; processor %3, %4 rows/s\n"_s
               .arg(milliseconds(engines))
               .arg(rows / engine * 1000.0, 0, 'f', 0)
               .arg(milliseconds(enginesProcessor))
               .arg(rows / median(enginesProcessor) * 1000.0, 0, 'f', 0);
    out << u"  whole report / (fetch + engine), medians: %1 by the clock, %2 in processor time (target 1.3 or "
           "less)\n"_s.arg(median(wholes) / (median(fetches) + engine), 0, 'f', 2)
               .arg(median(wholesProcessor) / (median(fetchesProcessor) + median(enginesProcessor)), 0, 'f', 2);
    out.flush();

    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"Bakiye_Listesi.pdf"_s);
    std::vector<double> rates, cpuRates;
    for (int round = 0; round < line.count; ++round) {
        const std::clock_t cpuStart = std::clock();
        const double time = millisecondsOf([&] { PdfExporter::write(prepared, pdf); });
        const double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        rates.push_back(prepared.pages.size() / time * 1000.0);
        cpuRates.push_back(prepared.pages.size() / cpuSeconds);
    }
    out << u"  PDF export of the whole list: %1 pages/s (%2 per processor second), %3 KB; medians of %4 "
           "(target 200 pages/s)\n"_s.arg(median(rates), 0, 'f', 0)
               .arg(median(cpuRates), 0, 'f', 0)
               .arg(QFileInfo(pdf).size() / 1024)
               .arg(line.count);
    out.flush();
}

void portfolioList(TFrm_DataModule_Rapor &reports)
{
    const PreviewFigures figures = runCommand(reports, u"Portföy Listesi"_s);
    out << u"Portföy Listesi (%1 notes, %2 pages):\n"_s.arg(figures.rows).arg(figures.report.pages.size());
    out << u"  command to first page painted: %1 ms (processor %2 ms); to whole report prepared: %3 ms "
           "(processor %4 ms)\n"_s.arg(figures.firstPage, 0, 'f', 0)
               .arg(figures.firstPageProcessor, 0, 'f', 0)
               .arg(figures.whole, 0, 'f', 0)
               .arg(figures.wholeProcessor, 0, 'f', 0);
    out << u"  event loop: longest gap before the first page %1 ms; after it %2 turns while the rest was "
           "prepared, longest gap %3 ms\n"_s.arg(figures.stallBeforeFirstPage, 0, 'f', 0)
               .arg(figures.turnsAfterFirstPage)
               .arg(figures.stallAfterFirstPage, 0, 'f', 0);
    out << u"  %1\n"_s.arg(memoryPerRow(figures));
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const std::optional<BenchCommandLine> line =
        BenchCommandLine::parse(app.arguments(), u"bench_reports"_s, u"--tekrar"_s, 3);
    if (!line)
        return 2;
    try {
        TFrm_DataModule_Firma registry(line->user, line->password);
        registry.openDatabase(QFileInfo(line->companyFile).dir().filePath(u"FIRMA.FDB"_s));
        registry.Tbl_Firmalar.open();
        TFrm_DataModule data(line->user, line->password);
        data.openDatabase(line->companyFile);
        // The shipped templates, read where they lie in the source tree.
        TFrm_DataModule_Rapor reports(data, registry, QStringLiteral(SENET_RESOURCE_DIR));
        balanceList(reports, *line);
        portfolioList(reports);
    } catch (const std::exception &e) {
        QTextStream(stderr) << "bench_reports: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
