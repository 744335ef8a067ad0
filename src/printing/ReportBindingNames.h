#pragma once

#include "report/expression/ReportNameKey.h"

#include <QString>
#include <QStringList>

// The program's side of the contract with report templates: the report
// datasets print commands bind and the variables the program computes. The
// report engine knows none of them; the report binding and the template check
// read them here. Templates may write the names in any case, and dotted and
// dotless i count as one letter, so "SENET_YAZI" and "senet_yazi" both name
// Senet_Yazi.
class ReportBindingNames
{
public:
    static const QStringList &datasets()
    {
        static const QStringList names{
            QStringLiteral("Fr_Senet_Borclu"), QStringLiteral("Fr_Senet_Tutar"), QStringLiteral("Fr_R1"),
            QStringLiteral("Fr_Senet_Tahsilat"), QStringLiteral("Fr_Senet_Ayar"), QStringLiteral("Fr_Firma"),
            QStringLiteral("Fr_Vadesi_Gelen"), QStringLiteral("Fr_Rapor"), QStringLiteral("Fr_Rapor_Ust"),
            QStringLiteral("Fr_Rapor_Alt")};
        return names;
    }

    static const QStringList &variables()
    {
        static const QStringList names{
            QStringLiteral("Senet_Yazi"), QStringLiteral("Senet_Yazi_Doviz"), QStringLiteral("Tahsilat_Yazi"),
            QStringLiteral("Tahsilat_Yazi_Doviz"), QStringLiteral("TSenet_Yazi"), QStringLiteral("TSenet_Yazi_Doviz"),
            QStringLiteral("ihtarname_bakiye")};
        return names;
    }

    static bool isDataset(const QString &name) { return contains(datasets(), name); }
    static bool isVariable(const QString &name) { return contains(variables(), name); }

private:
    static bool contains(const QStringList &names, const QString &name)
    {
        const QString wanted = ReportNameKey::of(name);
        for (const QString &candidate : names) {
            if (ReportNameKey::of(candidate) == wanted)
                return true;
        }
        return false;
    }
};
