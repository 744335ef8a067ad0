#pragma once

#include "ReportBuilder.h"

#include "report/engine/ReportEngine.h"
#include "report/expression/ReportEvaluationContext.h"
#include "report/expression/ReportMemoryDataSource.h"

// A two page report to export: a title with a rule 5 units below the top
// margin, 200 units long, then eight rows of Turkish text (six fit on the
// first page of ReportBuilder's 100 x 60 mm paper, two go to the second).
namespace ExportFixture {

inline const QString turkishText = u"Şükrü Çağlayan İĞDIR 1.250,00"_s;
inline constexpr double ruleOffset = 5.0;
inline constexpr double ruleLength = 200.0;

inline PreparedReport twoPageReport()
{
    ReportObject rule;
    rule.kind = ReportObjectKind::Line;
    rule.geometry = QRectF(0, ruleOffset, ruleLength, 0);
    ReportBuilder builder;
    builder.band(ReportBandKind::ReportTitle, u"Title"_s, 20, {rule});
    builder.band(ReportBandKind::MasterData, u"Rows"_s, 20, {ReportBuilder::memo(u"Name"_s, 0, 300, turkishText)},
                 u"Rows"_s);
    ReportMemoryDataSource rows(u"Rows"_s, {u"N"_s});
    for (int i = 0; i < 8; ++i)
        rows.appendRow({i});
    ReportEvaluationContext context;
    context.bind(&rows);
    return ReportEngine::prepare(builder.build(), context);
}

} // namespace ExportFixture
