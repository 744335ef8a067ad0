#pragma once

#include "ReportBuilder.h"

#include "report/engine/ReportEngine.h"
#include "report/expression/ReportEvaluationContext.h"
#include "report/expression/ReportMemoryDataSource.h"

#include <memory>

// A list report over rows held in memory, on ReportBuilder's 100 x 60 mm
// paper: a master band of 20 units per row, seven rows to a page. Row
// `specialRow` (0-based) prints `specialText` instead of "Kayıt N".
struct PreviewFixture
{
    static inline const QString specialText = u"Teslimat İĞDIR Şubesi"_s;

    explicit PreviewFixture(int rows, int specialRow = -1)
        : source(u"Rows"_s, {u"TEXT"_s})
    {
        for (int i = 0; i < rows; ++i)
            source.appendRow({i == specialRow ? specialText : u"Kayıt %1"_s.arg(i + 1)});
        ReportBuilder builder;
        builder.band(ReportBandKind::MasterData, u"Rows"_s, 20,
                     {ReportBuilder::memo(u"Text"_s, 0, 300, u"[Rows.\"TEXT\"]"_s)}, u"Rows"_s);
        reportTemplate = builder.build();
        context.bind(&source);
    }

    // The report as the engine prepares it on its own, to compare with.
    PreparedReport prepared()
    {
        ReportEvaluationContext own;
        own.bind(&source);
        return ReportEngine::prepare(reportTemplate, own);
    }

    ReportMemoryDataSource source;
    ReportTemplate reportTemplate;
    ReportEvaluationContext context;
};
