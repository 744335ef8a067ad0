/*
 * Runs the note print menu. run maps a caption to its layout; numbered layouts go through
 * Senet_Yazdir and the unnumbered one through Senet_A4_Doviz_Yazdir, and both end in print. print
 * refreshes the debtor, reopens the selection, binds the datasets and loads the template. It then
 * derives the wording from the loaded template so that the currency check can warn beside the
 * pages.
 */
#include "NotePrintCommands.h"

#include "NoteCurrencyCheck.h"
#include "NoteLayoutWording.h"
#include "NotePrintCatalogue.h"
#include "TFrm_DataModule_Rapor.h"

#include "data/TFrm_DataModule.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

void NotePrintCommands::Senet_Yazdir(int number)
{
    const NotePrintLayout *layout = NotePrintCatalogue::byNumber(number);
    if (!layout)
        throw std::out_of_range("no note layout has the number " + std::to_string(number));
    print(*layout, true);
}

void NotePrintCommands::Senet_A4_Doviz_Yazdir()
{
    // The catalogue holds this caption, so byCaption finds it.
    print(*NotePrintCatalogue::byCaption(u"Senet A4 (Döviz)"_s), false);
}

bool NotePrintCommands::run(const QString &caption)
{
    const NotePrintLayout *layout = NotePrintCatalogue::byCaption(caption);
    if (!layout)
        return false;
    // The only unnumbered layout is "Senet A4 (Döviz)", which has a command of its own.
    if (layout->number)
        Senet_Yazdir(*layout->number);
    else
        Senet_A4_Doviz_Yazdir();
    return true;
}

void NotePrintCommands::print(const NotePrintLayout &layout, bool withTotals)
{
    TFrm_DataModule &data = m_reports.data();
    m_reports.debtorRefresh();

    // Both read the current debtor's selection afresh.
    data.Tbl_Rapor.close();
    // Closing before opening forces a re-read instead of leaving an already open dataset as it
    // was.
    data.Tbl_Rapor.open();
    if (withTotals) {
        data.Tbl_TRapor.close();
        data.Tbl_TRapor.open();
    }

    m_reports.bind(u"Fr_Senet_Tutar"_s, data.Ds_Rapor);
    if (withTotals)
        m_reports.bind(u"Fr_R1"_s, data.Ds_TRapor);
    m_reports.bindStandard();

    m_reports.frxReport1.load(m_reports.templatePath(layout.fileName));
    // This has to follow load, because free templates are judged by the variables of the template
    // just loaded.
    const AmountWording wording = NoteLayoutWording::of(layout, m_reports.frxReport1.reportTemplate());
    // The check walks Tbl_Rapor, the reopened selection that is bound as Fr_Senet_Tutar.
    const QString mismatch = NoteCurrencyCheck::notice(data.Tbl_Rapor, layout, wording);
    m_reports.show(mismatch.isEmpty() ? QStringList() : QStringList{mismatch});
}
