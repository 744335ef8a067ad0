/*
 * Keeps one DatasetReportSource per report dataset, keyed by ReportNameKey, and builds a fresh
 * ReportEvaluationContext from them on each show(). bind() either redirects an existing source or
 * creates one for a name listed in ReportBindingNames. show() opens the datasets the loaded
 * template references, resets and binds every source, installs the variable resolver and the
 * current date and time, then hands off to the presenter while a DatasetRowKeeper records the rows
 * to put back. setPresenter() must have been called before show().
 */
#include "TFrm_DataModule_Rapor.h"

#include "DatasetRowKeeper.h"
#include "ReportBindingNames.h"
#include "report/expression/ReportNameKey.h"

#include "data/TFrm_DataModule.h"
#include "data/TFrm_DataModule_Firma.h"
#include "report/engine/ReportPresenter.h"
#include "report/expression/ReportEvaluationContext.h"
#include "report/template/TemplateUsage.h"

#include <QDateTime>
#include <QDir>

#include <stdexcept>

using namespace Qt::StringLiterals;

TFrm_DataModule_Rapor::TFrm_DataModule_Rapor(TFrm_DataModule &data, TFrm_DataModule_Firma &registry,
                                             const QString &programFolder)
    : m_data(data)
    , m_registry(registry)
    , m_programFolder(programFolder)
    , m_variables(data)
{
}

TFrm_DataModule_Rapor::~TFrm_DataModule_Rapor() = default;

void TFrm_DataModule_Rapor::bind(const QString &reportDataset, fb::DataSource &source)
{
    const QString key = ReportNameKey::of(reportDataset);
    const auto bound = m_sources.find(key);
    // A name already bound keeps its source object and only switches the data source it reads, so
    // the map never holds two entries for one key.
    if (bound != m_sources.end()) {
        bound->second->setSource(source);
        return;
    }
    for (const QString &name : ReportBindingNames::datasets()) {
        if (ReportNameKey::of(name) == key) {
            // The new source takes the spelling from ReportBindingNames, not the caller's, while
            // the map key stays the normalised one.
            m_sources.emplace(key, std::make_unique<DatasetReportSource>(name, source));
            return;
        }
    }
    throw std::invalid_argument("not a report dataset of the program: " + reportDataset.toStdString());
}

fb::DataSource *TFrm_DataModule_Rapor::binding(const QString &reportDataset) const
{
    const auto bound = m_sources.find(ReportNameKey::of(reportDataset));
    return bound == m_sources.end() ? nullptr : bound->second->source();
}

void TFrm_DataModule_Rapor::bindStandard()
{
    bind(u"Fr_Senet_Ayar"_s, m_data.Ds_Senet_Ayar);
    bind(u"Fr_Senet_Borclu"_s, m_data.Ds_Senet_Borclu);
    bind(u"Fr_Senet_Tahsilat"_s, m_data.Ds_Senet_Tahsilat);
    bind(u"Fr_Vadesi_Gelen"_s, m_data.Ds_Vadesi_Gelen);
    bind(u"Fr_Firma"_s, m_registry.Ds_Firmalar);
}

void TFrm_DataModule_Rapor::debtorRefresh()
{
    // A closed dataset holds no rows to re-read.
    if (m_data.Tbl_Senet_Tutar.isOpen())
        m_data.Tbl_Senet_Tutar.fullRefresh();
    if (m_data.Tbl_Senet_Tahsilat.isOpen())
        m_data.Tbl_Senet_Tahsilat.fullRefresh();
}

std::optional<QVariant> TFrm_DataModule_Rapor::frxReport1GetValue(const QString &name) const
{
    return m_variables.value(name);
}

QString TFrm_DataModule_Rapor::templatePath(const QString &fileName) const
{
    return reportPath(u"Sablon/"_s + fileName);
}

QString TFrm_DataModule_Rapor::reportPath(const QString &fileName) const
{
    // toNativeSeparators turns every slash into a backslash on Windows, the inserted "Rapor/" and
    // "Sablon/" included.
    return QDir::toNativeSeparators(QDir(m_programFolder).filePath(u"Rapor/"_s + fileName));
}

void TFrm_DataModule_Rapor::show(const QStringList &notices)
{
    if (!m_presenter)
        throw std::logic_error("TFrm_DataModule_Rapor::show without a presenter");

    QStringList usedDatasets;
    // Normalised to the same key form as m_sources, so the membership test below ignores case.
    for (const QString &name : TemplateUsage::of(frxReport1.reportTemplate()).datasets)
        usedDatasets.append(ReportNameKey::of(name));

    ReportEvaluationContext context;
    // The register's datasets follow the debtor a report may walk, whether
    // bound or not.
    QList<fb::Dataset *> kept{&m_data.Tbl_Senet_Borclu, &m_data.Tbl_Senet_Tutar, &m_data.Tbl_Senet_Tahsilat,
                              &m_data.Tbl_Rapor, &m_data.Tbl_TRapor};
    // Every bound source is reset and bound to the context whether the template uses it or not;
    // only the opening depends on use. Each one's dataset also joins the rows to restore.
    for (const auto &[key, source] : m_sources) {
        fb::Dataset *dataset = source->dataset();
        if (dataset && usedDatasets.contains(key))
            dataset->open();
        source->reset();
        context.bind(source.get());
        kept.append(dataset);
    }
    // The resolver captures this, so the context must not be used after this object is gone.
    context.setVariableResolver([this](const QString &name) { return frxReport1GetValue(name); });
    // Date and time come from one clock reading, so the two always belong to the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    context.system().date = now.date();
    context.system().time = now.time();
    for (const QString &notice : notices)
        context.addNotice(notice);

    // Constructed before presenting so it records the rows as they stand now; restore() runs on
    // the normal path and on any exception, which is then rethrown unchanged.
    DatasetRowKeeper rows(kept);
    try {
        m_presenter->present(frxReport1.reportTemplate(), context, frxReport1.fileName());
    } catch (...) {
        rows.restore();
        throw;
    }
    rows.restore();
}
