/*
 * Runs one print menu command without a window. The daily report is handed off first. Otherwise
 * the caption and the --borclu option are checked, the registry and company databases are opened
 * as the program's main window opens them, and the named debtor is located. Then a report module
 * is built around a PdfReportPresenter. Note layouts go through NotePrintCommands and every other
 * caption through ReportCommands. The presenter's notices and page count are printed last. The
 * databases must be open and the debtor located before the report module is created.
 */
#include "PrintCommand.h"

#include "CommandArguments.h"
#include "CompanyLookup.h"
#include "DailyReportPrintCommand.h"
#include "PdfReportPresenter.h"
#include "PrintFailure.h"
#include "UsageError.h"

#include "data/TFrm_DataModule.h"
#include "data/TFrm_DataModule_Firma.h"
#include "lists/DueListConditions.h"
#include "printing/NotePrintCatalogue.h"
#include "printing/NotePrintCommands.h"
#include "printing/ReportCommands.h"
#include "printing/TFrm_DataModule_Rapor.h"
#include "settings/DatabasePaths.h"
#include "settings/DatabaseSettings.h"
#include "settings/ProgramFolder.h"

#include <QDate>
#include <QDir>
#include <QLocale>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

qint64 debtorId(const QString &text)
{
    bool ok = false;
    // An empty or non-numeric text such as "12a" throws UsageError. A negative number parses and
    // is left to the debtor lookup in run.
    const qint64 id = text.toLongLong(&ok);
    if (!ok)
        throw UsageError(u"--borclu için borçlunun numarasını (ID, tam sayı) giriniz: %1"_s.arg(text));
    return id;
}

// Quoted, so that blanks inside a caption can be seen and copied.
QString knownCaptions()
{
    QString list;
    // Note layouts are listed before report captions, each on its own indented line, such as `\n
    // "Caption"`.
    for (const QString &caption : NotePrintCatalogue::captions() + ReportCommands::captions())
        list += u"\n  \""_s + caption + u'"';
    return list;
}

bool isNoteLayout(const QString &caption)
{
    return NotePrintCatalogue::byCaption(caption) != nullptr;
}

// The likely reason a report printed nothing, asked of whoever ran it.
QString emptyReportQuestion(const QString &caption)
{
    // The first matching kind wins, in the same order run uses to choose how a caption prints. Any
    // other caption is a whole-company list.
    if (isNoteLayout(caption))
        return u"borçlunun yazdırılacak senedi yok mu?"_s;
    if (ReportCommands::isDebtorDocument(caption))
        return u"borçlunun senedi ya da tahsilatı yok mu?"_s;
    if (caption == u"Vadesi Gelenler Senetler"_s)
        return u"bugün vadesi gelen ödenmemiş senet yok mu?"_s;
    return u"listede yazdırılacak kayıt yok mu?"_s;
}

// What the program's due tab shows when it is opened: today's unpaid notes.
void openDueListAsTheTabOpens(fb::Dataset &dueList)
{
    DueListConditions conditions;
    conditions.setPeriod(DuePeriod::Today);
    conditions.addPaidFlag(0);
    // Today's date and the system locale's first weekday are passed in, so what the list holds
    // depends on the day and locale the tool runs in.
    conditions.reopen(dueList, QDate::currentDate(), QLocale().firstDayOfWeek());
}

} // namespace

void PrintCommand::run(const QStringList &arguments)
{
    // The daily report takes its own arguments, so it is handed off before the options below are
    // parsed.
    if (DailyReportPrintCommand::isRequested(arguments)) {
        DailyReportPrintCommand(m_out).run(arguments);
        return;
    }
    const CommandArguments parsed(arguments, {u"firma"_s, u"borclu"_s, u"komut"_s, u"pdf"_s});
    const QString folder = parsed.folder();
    const QString companyCode = parsed.text(u"firma"_s);
    const QString caption = parsed.text(u"komut"_s);
    const QString pdfFile = parsed.text(u"pdf"_s);
    // The caption must match a known one exactly, blanks and case included. The error lists every
    // known caption.
    if (!isNoteLayout(caption) && !ReportCommands::captions().contains(caption))
        throw UsageError(u"Bilinmeyen yazdırma komutu: \"%1\". Geçerli komutlar:%2"_s.arg(caption, knownCaptions()));
    const bool aboutOneDebtor = isNoteLayout(caption) || ReportCommands::isDebtorDocument(caption);
    // For a list, --borclu is refused rather than ignored.
    if (!aboutOneDebtor && parsed.has(u"borclu"_s))
        throw UsageError(u"\"%1\" bütün borçluların listesidir; --borclu kullanılmaz."_s.arg(caption));
    // The 0 is used only for lists, where debtor is never read.
    const qint64 debtor = aboutOneDebtor ? debtorId(parsed.text(u"borclu"_s)) : 0;

    const QString companyDatabase = CompanyLookup::companyDatabase(folder, companyCode);
    const DatabaseSettings settings;
    TFrm_DataModule_Firma registry(settings.user(), settings.password());
    registry.openDatabase(DatabasePaths::registryDatabase(folder));
    registry.Tbl_Firmalar.open();
    // The registry's company row is made current on the company code, and the report module below
    // is given the registry.
    registry.Tbl_Firmalar.locate(u"FIRMA_KODU"_s, companyCode);

    TFrm_DataModule data(settings.user(), settings.password());
    data.openDatabase(companyDatabase);
    // The main window's datasets are opened first, so the debtor can then be located in
    // Tbl_Senet_Borclu before any note or debtor document prints.
    data.openMainWindowDatasets();
    if (aboutOneDebtor && !data.Tbl_Senet_Borclu.locate(u"ID"_s, debtor))
        throw PrintFailure(u"'%1' firmasında %2 numaralı borçlu bulunamadı."_s.arg(companyCode).arg(debtor));

    TFrm_DataModule_Rapor reports(data, registry, ProgramFolder::path());
    // The presenter lives on this stack frame and is referenced by pointer, so it must outlive
    // every command run through reports.
    PdfReportPresenter presenter(pdfFile, emptyReportQuestion(caption));
    reports.setPresenter(&presenter);
    if (isNoteLayout(caption)) {
        NotePrintCommands(reports).run(caption);
    } else {
        // This is the only list whose dataset is reopened before printing, with the conditions the
        // due tab opens with.
        if (caption == u"Vadesi Gelenler Senetler"_s)
            openDueListAsTheTabOpens(data.Tbl_Vadesi_Gelen);
        ReportCommands(reports).run(caption);
    }
    // Each notice is printed on its own "Uyarı: " line before the summary line.
    for (const QString &notice : presenter.notices())
        m_out << u"Uyarı: "_s << notice << u'\n';

    // The path is shown with the platform's native separators. The page count is the one the
    // presenter stored.
    m_out << u"PDF yazıldı: %1 (%2 sayfa)\n"_s.arg(QDir::toNativeSeparators(pdfFile)).arg(presenter.pageCount());
    m_out.flush();
}
