/*
 * Prints the company's daily report for a range of dates to a PDF through the program's own report
 * module. run validates every argument before it opens any database. It then finds the company's
 * file, opens the registry with the company's row located, opens the company data, and hands both
 * to TFrm_DataModule_Rapor with a PdfReportPresenter in place of the preview. Notices the
 * presenter collected are echoed as warnings after printing.
 */
#include "DailyReportPrintCommand.h"

#include "CommandArguments.h"
#include "CompanyLookup.h"
#include "PdfReportPresenter.h"
#include "UsageError.h"

#include "data/TFrm_DataModule.h"
#include "data/TFrm_DataModule_Firma.h"
#include "printing/DailyReport.h"
#include "printing/TFrm_DataModule_Rapor.h"
#include "settings/DatabasePaths.h"
#include "settings/DatabaseSettings.h"
#include "settings/ProgramFolder.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// Day and month in two digits, the year in four: "05.03.2025".
QDate dayOf(const CommandArguments &parsed, const QString &option)
{
    const QString text = parsed.text(option);
    // The pattern fixes the exact shape of two, two and four digits. fromString then rejects
    // impossible days: "31.02.2025" has the right shape but gives an invalid date, so it fails
    // with the same message.
    static const QRegularExpression shape(u"^\\d{2}\\.\\d{2}\\.\\d{4}$"_s);
    const QDate date = shape.match(text).hasMatch() ? QDate::fromString(text, u"dd.MM.yyyy"_s) : QDate();
    if (!date.isValid())
        throw UsageError(u"--%1 için GG.AA.YYYY biçiminde geçerli bir tarih giriniz: %2"_s.arg(option, text));
    return date;
}

} // namespace

bool DailyReportPrintCommand::isRequested(const QStringList &arguments)
{
    // Only the word right after "--komut" counts. When "--komut" is the last word, value() returns
    // an empty string and the answer is false.
    const qsizetype option = arguments.indexOf(u"--komut"_s);
    return option >= 0 && arguments.value(option + 1) == caption;
}

void DailyReportPrintCommand::run(const QStringList &arguments)
{
    const CommandArguments parsed(arguments, {u"firma"_s, u"komut"_s, u"baslangic"_s, u"bitis"_s, u"pdf"_s});
    const QString folder = parsed.folder();
    const QString companyCode = parsed.text(u"firma"_s);
    // Both dates are parsed before the lookup, so a bad date fails without reading anything.
    // Whether the start comes before the end is not checked here.
    const QDate start = dayOf(parsed, u"baslangic"_s);
    const QDate end = dayOf(parsed, u"bitis"_s);
    const QString pdfFile = parsed.text(u"pdf"_s);

    const QString companyDatabase = CompanyLookup::companyDatabase(folder, companyCode);
    const DatabaseSettings settings;
    TFrm_DataModule_Firma registry(settings.user(), settings.password());
    registry.openDatabase(DatabasePaths::registryDatabase(folder));
    registry.Tbl_Firmalar.open();
    // Tbl_Firmalar is opened and positioned on the company's row before the report module is built
    // from the registry module.
    registry.Tbl_Firmalar.locate(u"FIRMA_KODU"_s, companyCode);
    TFrm_DataModule data(settings.user(), settings.password());
    data.openDatabase(companyDatabase);

    TFrm_DataModule_Rapor reports(data, registry, ProgramFolder::path());
    PdfReportPresenter presenter(pdfFile, u"bu tarihler arasında kayıt yok mu?"_s);
    reports.setPresenter(&presenter);
    DailyReport(reports).print(start, end);
    // Notices are read only after print returns, so they cover the whole report.
    for (const QString &notice : presenter.notices())
        m_out << u"Uyarı: "_s << notice << u'\n';
    m_out << u"PDF yazıldı: %1 (%2 sayfa)\n"_s.arg(QDir::toNativeSeparators(pdfFile)).arg(presenter.pageCount());
    m_out.flush();
}
