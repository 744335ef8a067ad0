/*
 * Builds the designer's dictionary from the report bindings, listing datasets in the order
 * ReportBindingNames gives them and fields in the dataset's own order.
 */
#include "BoundReportDictionary.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "printing/ReportBindingNames.h"
#include "printing/TFrm_DataModule_Rapor.h"

DesignerDictionary BoundReportDictionary::of(const TFrm_DataModule_Rapor &reports)
{
    DesignerDictionary dictionary;
    for (const QString &name : ReportBindingNames::datasets()) {
        const fb::DataSource *source = reports.binding(name);
        // A name that is not bound yet, or whose source has no dataset, is left out rather than
        // offered empty.
        if (!source || !source->dataset())
            continue;
        DesignerDictionary::Dataset dataset{name, {}};
        for (const fb::Field &field : source->dataset()->fields())
            dataset.fields += field.name;
        dictionary.datasets += dataset;
    }
    // The variables are offered even when no dataset is bound.
    dictionary.variables = ReportBindingNames::variables();
    return dictionary;
}
