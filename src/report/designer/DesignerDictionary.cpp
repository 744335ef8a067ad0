/*
 * Lists dataset names, and builds a dictionary from the template when the caller gives an empty
 * one.
 */
#include "DesignerDictionary.h"

#include "report/template/ReportTemplate.h"

QStringList DesignerDictionary::datasetNames() const
{
    QStringList names;
    for (const Dataset &dataset : datasets)
        names.append(dataset.name);
    return names;
}

DesignerDictionary DesignerDictionary::orFromTemplate(const DesignerDictionary &given, const ReportTemplate &report)
{
    if (!given.isEmpty())
        return given;
    DesignerDictionary listed;
    // Template datasets are listed with no fields; category variables are skipped.
    for (const ReportDataset &dataset : report.datasets)
        listed.datasets.append({dataset.name, {}});
    for (const ReportVariable &variable : report.variables) {
        if (!variable.isCategory())
            listed.variables.append(variable.name);
    }
    return listed;
}
