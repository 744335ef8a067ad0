#pragma once

#include <QString>
#include <QStringView>

// The form in which templates' names of datasets, fields, variables and
// functions are compared: case is ignored and the four Turkish I letters
// (I, ı, İ, i) count as one, so "Senet_Yazi", "SENET_YAZI" and "senet_yazı"
// all name the same variable whichever keyboard typed them.
class ReportNameKey
{
public:
    static QString of(QStringView name);
};
