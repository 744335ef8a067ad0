/*
 * Builds one evaluation context for the expression tests: an in-memory dataset of two rows, bound
 * and moved to its second row, a resolver for two program variables, and fixed system values for
 * date, time, page, total pages and line. Each test makes its own ExpressionFixture, so changes to
 * the context stay within that test. describe turns values into tagged text, so data tables can
 * compare both kind and value.
 */
#pragma once

#include "report/expression/ReportEvaluationContext.h"
#include "report/expression/ReportMemoryDataSource.h"
#include "report/expression/ReportNameKey.h"
#include "report/expression/ReportValueConversion.h"

#include <QDate>
#include <QHash>

using namespace Qt::StringLiterals;

// A bound note dataset, the program's variables and the engine's values, as
// a note template sees them while printing its second note on page 2 of 5.
struct ExpressionFixture
{
    // BOS is null in both rows, and YAZDIR holds True and False as text, not as booleans.
    ReportMemoryDataSource notes{u"Fr_Senet_Tutar"_s,
                                 {u"TUTAR"_s, u"VADE_TARIHI"_s, u"ACIKLAMA"_s, u"YAZDIR"_s, u"BOS"_s, u"SIRA"_s},
                                 {{1500.5, QDate(2024, 3, 5), u"Şubat taksidi"_s, u"True"_s, QVariant(), 1},
                                  {2250.25, QDate(2024, 4, 5), u"Iğdır şubesi"_s, u"False"_s, QVariant(), 2}}};
    ReportEvaluationContext context;

    ExpressionFixture()
    {
        context.bind(&notes);
        // first then next leaves the cursor on the second row, the one the tests read: 2250.25,
        // Iğdır şubesi, SIRA 2.
        notes.first();
        notes.next();
        context.setVariableResolver([](const QString &name) -> std::optional<QVariant> {
            static const QHash<QString, QVariant> variables{
                {ReportNameKey::of(u"Senet_Yazi"), u"İkiBinİkiYüzElliTL"_s},
                {ReportNameKey::of(u"ihtarname_bakiye"), 1250.5},
            };
            // The asked name goes through ReportNameKey::of like the table keys, so it matches
            // every spelling that key treats as the same; unknown names give nullopt.
            const auto found = variables.constFind(ReportNameKey::of(name));
            return found == variables.cend() ? std::nullopt : std::optional(found.value());
        });
        context.system().date = QDate(2024, 3, 5);
        context.system().time = QTime(14, 5, 33);
        context.system().page = 2;
        context.system().totalPages = 5;
        context.system().line = 7;
    }

    // A value as "kind:text", so that tables tell 3 from 3.0 and '3'.
    static QString describe(const QVariant &value)
    {
        const QString text = ReportValueConversion::toText(value);
        // Null is tested first, so a null value reads "null" whatever its type.
        if (value.isNull())
            return u"null"_s;
        // Integral is tested before isNumber, so this order decides the tag when both hold.
        if (ReportValueConversion::isIntegral(value))
            return u"int:"_s + text;
        if (ReportValueConversion::isNumber(value))
            return u"float:"_s + text;
        if (value.typeId() == QMetaType::Bool)
            return u"bool:"_s + text;
        if (ReportValueConversion::isDateOrTime(value))
            return u"date:"_s + text;
        return u"text:"_s + text;
    }
};
