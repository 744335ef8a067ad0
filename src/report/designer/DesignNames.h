#pragma once

#include <QString>

struct ReportTemplate;

// Expressions and band relations find bands and objects by name, so every
// name of a template is kept unique across all its pages.
class DesignNames
{
public:
    static bool isUsed(const ReportTemplate &report, const QString &name);
    // `prefix` with the smallest number from 1 that no page, band or object uses.
    static QString unique(const ReportTemplate &report, const QString &prefix);
};
