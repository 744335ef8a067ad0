/*
 * Wraps another presenter: before forwarding, it swaps the context's resolver for one that
 * searches this object's name/value pairs by ReportNameKey and otherwise defers to a copy of the
 * context taken beforehand.
 */
#include "ReportVariablesPresenter.h"

#include "report/expression/ReportEvaluationContext.h"
#include "report/expression/ReportNameKey.h"

void ReportVariablesPresenter::present(ReportTemplate &reportTemplate, ReportEvaluationContext &context,
                                       const QString &templateFile)
{
    // The context as it came answers whatever these values do not.
    const ReportEvaluationContext outer = context;
    context.setVariableResolver([this, outer](const QString &name) -> std::optional<QVariant> {
        const QString key = ReportNameKey::of(name);
        // The first matching pair wins, so a later duplicate name is never reached.
        for (const auto &[variable, value] : m_variables) {
            if (ReportNameKey::of(variable) == key)
                return value;
        }
        return outer.variable(name);
    });
    m_target.present(reportTemplate, context, templateFile);
}
