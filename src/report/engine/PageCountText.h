#pragma once

#include <QString>
#include <QStringList>

struct ReportObject;

// A text of a rendered band that prints the report's page count, laid out
// before the count is known: the pieces around the count wait to be joined
// with it once the report is whole.
struct PageCountText
{
    qsizetype text = 0; // index among the band's texts
    QStringList pieces;
    const ReportObject *object = nullptr;
    QString bandName;
};
