/*
 * Prints the daily report. Two report queries are opened over the same date range and bound, with
 * the company list, to the template's datasets. The report is then shown through the current
 * presenter, wrapped so it also carries the two range variables. Afterwards the original presenter
 * is put back and both queries are closed, whether the report succeeded or threw.
 */
#include "DailyReport.h"

#include "ReportVariablesPresenter.h"
#include "TFrm_DataModule_Rapor.h"

#include "data/TFrm_DataModule.h"
#include "data/TFrm_DataModule_Firma.h"

#include <QStringList>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

void openForRange(fb::Dataset &query, const QString &select, const QDate &start, const QDate &end)
{
    // The query is closed first so it is read again with this select and these dates, even when an
    // earlier report left it open.
    query.close();
    query.setSelectSql(select);
    query.setParam(u"TARIH1"_s, start);
    query.setParam(u"TARIH2"_s, end);
    query.open();
}

} // namespace

QString DailyReport::notesSelect()
{
    return QStringList{u"select "_s,
                       u"    senet_borclu.borclu,senet_borclu.KEFIL, "_s,
                       u"    senet_borclu.tc_no, "_s,
                       u"    senet_borclu.telefon_1, "_s,
                       u"    senet_tutar.*  "_s,
                       u"from senet_tutar "_s,
                       u"   left outer join senet_borclu on (senet_tutar.senet_borclu_id = senet_borclu.id)"_s,
                       u"   where (senet_tutar.KAYIT_TARIHI >=:TARIH1 and senet_tutar.KAYIT_TARIHI <=:TARIH2) "_s,
                       u"   ORDER BY senet_borclu.borclu,SENET_TUTAR.VADE_TARIHI"_s}
        .join(u'\n');
}

QString DailyReport::collectionsSelect()
{
    return QStringList{u"select "_s,
                       u"    senet_borclu.borclu,senet_borclu.KEFIL,"_s,
                       u"    senet_borclu.tc_no, "_s,
                       u"    senet_borclu.telefon_1,"_s,
                       u"    senet_tahsilat.*"_s,
                       u"from senet_tahsilat "_s,
                       u"    left outer join senet_borclu on (senet_tahsilat.senet_borclu_id = senet_borclu.id) "_s,
                       u"   where (senet_tahsilat.TARIH >=:TARIH1 and senet_tahsilat.TARIH <=:TARIH2) "_s,
                       u"   ORDER BY senet_borclu.borclu, senet_tahsilat.TARIH"_s}
        .join(u'\n');
}

void DailyReport::print(const QDate &start, const QDate &end)
{
    if (!start.isValid() || !end.isValid())
        throw std::invalid_argument("the daily report needs two valid dates");
    // This is checked before anything is opened, so a missing presenter leaves the queries as they
    // were.
    ReportPresenter *presenter = m_reports.presenter();
    if (!presenter)
        throw std::logic_error("DailyReport::print without a presenter");

    TFrm_DataModule &data = m_reports.data();
    const auto closeQueries = [&data] {
        data.Tbl_Rapor1.close();
        data.Tbl_Rapor2.close();
    };
    // Wraps the current presenter so the template sees the start and end dates as its variables.
    ReportVariablesPresenter withRange(*presenter, {{startVariable, start}, {endVariable, end}});
    try {
        openForRange(data.Tbl_Rapor1, notesSelect(), start, end);
        openForRange(data.Tbl_Rapor2, collectionsSelect(), start, end);
        m_reports.bind(u"Fr_Rapor_Ust"_s, data.Ds_Rapor1);
        m_reports.bind(u"Fr_Rapor_Alt"_s, data.Ds_Rapor2);
        // The letterhead names the logged-in company; no earlier command
        // need have bound it.
        m_reports.bind(u"Fr_Firma"_s, m_reports.registry().Ds_Firmalar);
        m_reports.frxReport1.load(m_reports.reportPath(templateFileName));
        // The wrapper is installed only for show(), and since it lives only for this call, the
        // original presenter is restored on both paths below.
        m_reports.setPresenter(&withRange);
        m_reports.show();
    } catch (...) {
        m_reports.setPresenter(presenter);
        // The presenter is restored and the queries closed before rethrowing, so a failure in
        // loading or showing leaves no report query open.
        closeQueries();
        throw;
    }
    m_reports.setPresenter(presenter);
    closeQueries();
}
