#pragma once

#include <QStringList>

class QTextStream;

// senet-arac yazdir KLASOR --firma KOD --komut "Günlük Rapor"
//     --baslangic GG.AA.YYYY --bitis GG.AA.YYYY --pdf DOSYA
// The daily report of a company over two days, both included, with the
// template "Gunluk_Rapor.fr3" in "Rapor" beside this executable, written to
// a PDF file instead of the preview. A missing or impossible date is a usage
// error: nothing is read and no file is written.
class DailyReportPrintCommand
{
public:
    static inline const QString caption = QStringLiteral("Günlük Rapor");

    // Whether the "yazdir" arguments ask for this report.
    static bool isRequested(const QStringList &arguments);

    explicit DailyReportPrintCommand(QTextStream &out) : m_out(out) {}

    // Throws UsageError, PrintFailure, SetupError, fb::Error, TemplateError,
    // ReportExpressionError, ReportExportError.
    void run(const QStringList &arguments);

private:
    QTextStream &m_out;
};
