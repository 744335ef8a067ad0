/*
 * Works out what a template needs from its printer. Dataset names come from the dataset list and
 * from band and object bindings. Fields come from object bindings and from scanned expressions.
 * Used names are split into the template's own variables and outside ones. expressionsOf scans
 * variable values, band filters and conditions, and memo texts, and gathers page, band and object
 * names so they are not taken for variables.
 */
#include "TemplateUsage.h"

#include "ReportTemplate.h"
#include "report/expression/ExpressionScanner.h"

#include <QSet>

namespace {

// Skips empty values and ones already listed, keeping first-seen order.
void addOnce(QStringList &list, const QString &value)
{
    if (!value.isEmpty() && !list.contains(value))
        list.append(value);
}

ExpressionUses expressionsOf(const ReportTemplate &report, QSet<QString> &componentNames)
{
    ExpressionUses uses;
    for (const ReportVariable &variable : report.variables) {
        // Variables for which isCategory is true are not scanned.
        if (!variable.isCategory())
            uses.add(ExpressionScanner::scanExpression(variable.value));
    }
    for (const ReportPage &page : report.pages) {
        componentNames.insert(page.name);
        for (const ReportBand &band : page.bands) {
            componentNames.insert(band.name);
            uses.add(ExpressionScanner::scanExpression(band.filter));
            uses.add(ExpressionScanner::scanExpression(band.condition));
            for (const ReportObject &object : band.objects) {
                componentNames.insert(object.name);
                // An object's text is scanned with scanText only when allowExpressions is set;
                // other text is taken as plain.
                if (object.allowExpressions)
                    uses.add(ExpressionScanner::scanText(object.text));
            }
        }
    }
    return uses;
}

} // namespace

TemplateUsage TemplateUsage::of(const ReportTemplate &report)
{
    TemplateUsage usage;
    for (const ReportDataset &dataset : report.datasets)
        addOnce(usage.datasets, dataset.name);

    // Only objects bound to both a dataset and a field add a field. A binding with just a dataset
    // adds the dataset alone.
    QList<FieldReference> boundFields;
    for (const ReportPage &page : report.pages) {
        for (const ReportBand &band : page.bands) {
            addOnce(usage.datasets, band.dataSetName);
            for (const ReportObject &object : band.objects) {
                addOnce(usage.datasets, object.dataSetName);
                if (!object.dataSetName.isEmpty() && !object.dataField.isEmpty())
                    boundFields.append({object.dataSetName, object.dataField});
            }
        }
    }

    QSet<QString> componentNames;
    const ExpressionUses uses = expressionsOf(report, componentNames);
    ExpressionUses fields;
    // Bound fields and expression fields both go through addField on one ExpressionUses, which
    // yields a single field list.
    for (const FieldReference &field : boundFields + uses.fields)
        fields.addField(field);
    usage.fields = fields.fields;
    // A dataset that is reached only through a field in an expression also joins the dataset list.
    for (const FieldReference &field : std::as_const(usage.fields))
        addOnce(usage.datasets, field.dataset);

    QSet<QString> ownVariables;
    // Names are trimmed, so a variable saved as " Total " matches a use of Total.
    for (const ReportVariable &variable : report.variables)
        ownVariables.insert(variable.name.trimmed());
    // The expressions name each thing once already.
    for (const QString &name : uses.names) {
        // Names of pages, bands and objects are component references, not variables.
        if (name.isEmpty() || componentNames.contains(name))
            continue;
        (ownVariables.contains(name) ? usage.templateVariables : usage.variables).append(name);
    }
    usage.systemVariables = uses.systemVariables;
    return usage;
}
