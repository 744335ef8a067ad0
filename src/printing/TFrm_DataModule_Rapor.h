#pragma once

#include "DatasetReportSource.h"
#include "LoadedReport.h"
#include "ReportVariableValues.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>
#include <optional>

class ReportPresenter;
class TFrm_DataModule;
class TFrm_DataModule_Firma;

namespace fb {
class DataSource;
} // namespace fb

// Where reports meet the company's data for the whole run: the report
// object frxReport1, the report datasets templates read (Fr_Senet_Borclu,
// Fr_Senet_Tutar, ...), the program's report variables and the template
// folder beside the program. Print commands bind the datasets they provide,
// load a template and show it; a binding stays until a later command binds
// that dataset again, and a dataset no command has bound is unknown to the
// report engine, which then names it in its error.
class TFrm_DataModule_Rapor
{
public:
    TFrm_DataModule_Rapor(TFrm_DataModule &data, TFrm_DataModule_Firma &registry, const QString &programFolder);
    ~TFrm_DataModule_Rapor();

    TFrm_DataModule &data() const { return m_data; }
    TFrm_DataModule_Firma &registry() const { return m_registry; }

    LoadedReport frxReport1;

    // `reportDataset` is one of ReportBindingNames::datasets() in any case;
    // another name throws std::invalid_argument.
    void bind(const QString &reportDataset, fb::DataSource &source);
    // The data source bound as `reportDataset`, null when none is.
    fb::DataSource *binding(const QString &reportDataset) const;
    // Fr_Senet_Ayar, Fr_Senet_Borclu, Fr_Senet_Tahsilat, Fr_Vadesi_Gelen
    // and Fr_Firma to their data modules' usual sources.
    void bindStandard();

    // Re-reads the current debtor's notes, then its collections, keeping
    // their current rows, so that other desks' changes and the latest print
    // flags print.
    void debtorRefresh();

    // The value of a report variable (name compared ignoring case), none for
    // a name the engine resolves itself.
    std::optional<QVariant> frxReport1GetValue(const QString &name) const;

    // "<program folder>/Rapor/Sablon/<fileName>", the folder of note templates.
    QString templatePath(const QString &fileName) const;
    // "<program folder>/Rapor/<fileName>".
    QString reportPath(const QString &fileName) const;

    // Where show() hands the report: the preview, or a file writer. Not owned.
    void setPresenter(ReportPresenter *presenter) { m_presenter = presenter; }
    ReportPresenter *presenter() const { return m_presenter; }

    // Hands the loaded template and the bound datasets to the presenter, with
    // the notices the reader should see beside the pages, and returns when it
    // is done. Closed datasets the template uses are opened and stay open;
    // every dataset the report walked is put back on the row it stood on, so
    // the main window keeps its debtor and note.
    void show(const QStringList &notices = {});

private:
    std::map<QString, std::unique_ptr<DatasetReportSource>> m_sources; // by ReportNameKey
    TFrm_DataModule &m_data;
    TFrm_DataModule_Firma &m_registry;
    QString m_programFolder;
    ReportVariableValues m_variables;
    ReportPresenter *m_presenter = nullptr;
};
