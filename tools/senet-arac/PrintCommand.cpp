#include "PrintCommand.h"

#include "CommandArguments.h"
#include "CompanyLookup.h"
#include "DailyReportPrintCommand.h"
#include "PdfReportPresenter.h"
#include "PrintFailure.h"
#include "UsageError.h"

#include "data/TFrm_DataModule.h"
#include "data/TFrm_DataModule_Firma.h"
#include "printing/NotePrintCatalogue.h"
#include "printing/NotePrintCommands.h"
#include "printing/TFrm_DataModule_Rapor.h"
#include "settings/DatabasePaths.h"
#include "settings/DatabaseSettings.h"
#include "settings/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

qint64 debtorId(const QString &text)
{
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    if (!ok)
        throw UsageError(u"--borclu için borçlunun numarasını (ID, tam sayı) giriniz: %1"_s.arg(text));
    return id;
}

// Quoted, so that blanks inside a caption can be seen and copied.
QString knownCaptions()
{
    QString list;
    for (const QString &caption : NotePrintCatalogue::captions())
        list += u"\n  \""_s + caption + u'"';
    return list;
}

} // namespace

void PrintCommand::run(const QStringList &arguments)
{
    if (DailyReportPrintCommand::isRequested(arguments)) {
        DailyReportPrintCommand(m_out).run(arguments);
        return;
    }
    const CommandArguments parsed(arguments, {u"firma"_s, u"borclu"_s, u"komut"_s, u"pdf"_s});
    const QString folder = QFileInfo(parsed.positional(1, u"tek bir KLASOR"_s).first()).absoluteFilePath();
    const QString companyCode = parsed.text(u"firma"_s);
    const qint64 debtor = debtorId(parsed.text(u"borclu"_s));
    const QString caption = parsed.text(u"komut"_s);
    const QString pdfFile = parsed.text(u"pdf"_s);
    if (!NotePrintCatalogue::byCaption(caption))
        throw UsageError(u"Bilinmeyen yazdırma komutu: \"%1\". Geçerli komutlar:%2"_s.arg(caption, knownCaptions()));

    const QString companyDatabase = CompanyLookup::companyDatabase(folder, companyCode);
    const DatabaseSettings settings;
    TFrm_DataModule_Firma registry(settings.user(), settings.password());
    registry.openDatabase(DatabasePaths::registryDatabase(folder));
    registry.Tbl_Firmalar.open();
    registry.Tbl_Firmalar.locate(u"FIRMA_KODU"_s, companyCode);

    TFrm_DataModule data(settings.user(), settings.password());
    data.openDatabase(companyDatabase);
    data.openMainWindowDatasets();
    if (!data.Tbl_Senet_Borclu.locate(u"ID"_s, debtor))
        throw PrintFailure(u"'%1' firmasında %2 numaralı borçlu bulunamadı."_s.arg(companyCode).arg(debtor));

    TFrm_DataModule_Rapor reports(data, registry, ProgramFolder::path());
    PdfReportPresenter presenter(pdfFile);
    reports.setPresenter(&presenter);
    NotePrintCommands(reports).run(caption);
    for (const QString &notice : presenter.notices())
        m_out << u"Uyarı: "_s << notice << u'\n';

    m_out << u"PDF yazıldı: %1 (%2 sayfa)\n"_s.arg(QDir::toNativeSeparators(pdfFile)).arg(presenter.pageCount());
    m_out.flush();
}
