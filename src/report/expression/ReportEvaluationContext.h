#pragma once

#include "ReportSystemValues.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class ReportDataSource;

// Everything an expression reads besides its own text: the bound datasets
// (not owned), the program's variables through a resolver, and the engine's
// system values, which the engine updates as it prints. It also carries what
// the printing command wants the reader of this very report to know (notes
// printed on a layout that does not suit them), for the presenter to show
// beside the pages; expressions never read it.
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

    void addNotice(const QString &notice) { m_notices.append(notice); }
    const QStringList &notices() const { return m_notices; }

private:
    QHash<QString, ReportDataSource *> m_sources;
    VariableResolver m_resolver;
    ReportSystemValues m_system;
    QStringList m_notices;
};
