#pragma once

#include "ReportSystemValues.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class ReportDataSource;

// Everything an expression reads besides its own text: the bound datasets
// (not owned), the program's variables through a resolver, and the engine's
// system values, which the engine updates as it prints.
class ReportEvaluationContext
{
public:
    // Returns the value of a variable, or none for a name it does not know.
    using VariableResolver = std::function<std::optional<QVariant>(const QString &name)>;

    // Binds the source under its own name, replacing an earlier binding.
    void bind(ReportDataSource *source);
    void setVariableResolver(VariableResolver resolver) { m_resolver = std::move(resolver); }

    ReportSystemValues &system() { return m_system; }
    const ReportSystemValues &system() const { return m_system; }

    // The source bound as `datasetKey` (a ReportNameKey), null for none.
    ReportDataSource *dataSource(const QString &datasetKey) const;
    std::optional<QVariant> variable(const QString &name) const;

private:
    QHash<QString, ReportDataSource *> m_sources;
    VariableResolver m_resolver;
    ReportSystemValues m_system;
};
