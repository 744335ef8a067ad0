/*
 * Holds the datasets bound by name key and answers variable names through the installed resolver.
 */
#include "ReportEvaluationContext.h"

#include "ReportDataSource.h"
#include "ReportNameKey.h"

void ReportEvaluationContext::bind(ReportDataSource *source)
{
    // The key comes from the source's own name, so a later source whose name gives an equal key
    // replaces this one.
    m_sources.insert(ReportNameKey::of(source->name()), source);
}

ReportDataSource *ReportEvaluationContext::dataSource(const QString &datasetKey) const
{
    return m_sources.value(datasetKey);
}

std::optional<QVariant> ReportEvaluationContext::variable(const QString &name) const
{
    // With no resolver every name is unknown.
    if (!m_resolver)
        return std::nullopt;
    return m_resolver(name);
}
