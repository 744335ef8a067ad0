#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct ReportTemplate;

// What the memo editor and the data band settings offer to pick from: the
// report datasets the caller binds, with their fields, and its variables.
struct DesignerDictionary
{
    struct Dataset
    {
        QString name;
        QStringList fields;
    };

    QList<Dataset> datasets;
    QStringList variables;

    bool isEmpty() const { return datasets.isEmpty() && variables.isEmpty(); }
    QStringList datasetNames() const;

    // The caller's dictionary, or with an empty one what the template lists
    // itself: its datasets (fields unknown) and its variables, headings left out.
    static DesignerDictionary orFromTemplate(const DesignerDictionary &given, const ReportTemplate &report);
};
