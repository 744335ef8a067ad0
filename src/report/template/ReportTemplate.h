#pragma once

#include "PreservedXml.h"
#include "ReportPage.h"
#include "SkippedPart.h"

#include <QChar>
#include <QList>
#include <QString>

struct ReportDataset
{
    QString name; // the report dataset name expressions use
    PreservedXml preserved;

    bool operator==(const ReportDataset &) const = default;
};

// A variable of the template's own list. A name starting with a blank is a
// category heading of the designer, not a variable.
struct ReportVariable
{
    QString name;
    QString value; // an expression
    PreservedXml preserved;

    bool isCategory() const { return name.startsWith(QLatin1Char(' ')); }

    bool operator==(const ReportVariable &) const = default;
};

// A whole template: its pages, the report datasets and variables it lists,
// and the parts it holds that are kept but neither run nor drawn.
struct ReportTemplate
{
    QList<ReportPage> pages;
    QList<ReportDataset> datasets;
    QList<ReportVariable> variables;
    QList<SkippedPart> skippedParts;

    bool hasDatasetList = false;  // the file had a <Datasets> element
    bool hasVariableList = false; // the file had a <Variables> element
    QChar decimalSeparator = QLatin1Char(',');
    PreservedXml preserved;

    bool operator==(const ReportTemplate &) const = default;
};
