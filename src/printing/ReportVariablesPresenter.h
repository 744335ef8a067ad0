#pragma once

#include "report/engine/ReportPresenter.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

// Hands a report on to another presenter with a few values of the command
// that prints it (a date range, say) answering variables of these names,
// ignoring case, ahead of the program's own; every other name resolves as
// before. The values hold for this one presentation only.
class ReportVariablesPresenter : public ReportPresenter
{
public:
    using Variables = QList<std::pair<QString, QVariant>>;

    ReportVariablesPresenter(ReportPresenter &target, Variables variables)
        : m_target(target)
        , m_variables(std::move(variables))
    {
    }

    void present(ReportTemplate &reportTemplate, ReportEvaluationContext &context,
                 const QString &templateFile) override;

private:
    ReportPresenter &m_target;
    Variables m_variables;
};
