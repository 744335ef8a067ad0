/*
 * Prepares the defined-report commands. print re-reads the debtor fully, then binds, loads and
 * shows the template. loadForDesign re-reads only the current note and collection rows, then binds
 * and loads. It then rebinds Fr_Senet_Tutar to all of the debtor's notes. bindAndLoad must run
 * before that rebinding so that the later binding wins.
 */
#include "DefinedReportCommands.h"

#include "TFrm_DataModule_Rapor.h"

#include "data/TFrm_DataModule.h"

using namespace Qt::StringLiterals;

namespace {

void refreshCurrentRow(fb::Dataset &dataset)
{
    // A closed or empty dataset has no current row to re-read, so it is skipped.
    if (dataset.isOpen() && !dataset.isEmpty())
        dataset.refresh();
}

} // namespace

void DefinedReportCommands::print(const QString &templatePath)
{
    m_reports.debtorRefresh();
    bindAndLoad(templatePath);
    m_reports.show();
}

void DefinedReportCommands::loadForDesign(const QString &templatePath)
{
    TFrm_DataModule &data = m_reports.data();
    refreshCurrentRow(data.Tbl_Senet_Tutar);
    refreshCurrentRow(data.Tbl_Senet_Tahsilat);
    bindAndLoad(templatePath);
    // This runs after bindAndLoad so that it replaces the Ds_Rapor binding made there.
    m_reports.bind(u"Fr_Senet_Tutar"_s, data.Ds_Senet_Tutar);
}

void DefinedReportCommands::bindAndLoad(const QString &templatePath)
{
    TFrm_DataModule &data = m_reports.data();
    data.Tbl_Rapor.close();
    data.Tbl_Rapor.open();
    m_reports.bind(u"Fr_Senet_Tutar"_s, data.Ds_Rapor);
    m_reports.bindStandard();
    m_reports.bind(u"Fr_Rapor"_s, data.Ds_Bakiye_Listesi);
    if (templatePath.isEmpty())
        m_reports.frxReport1.clear();
    else
        m_reports.frxReport1.load(templatePath);
}
