#pragma once

#include "report/expression/ReportMemoryDataSource.h"
#include "report/template/ReportTemplate.h"

// The list report the report benchmarks print: a page header, a master band
// of five memos over the source "Notes", a summary with a SUM and a page
// footer with the page number.
namespace BenchListReport {

enum class PageNumbering {
    PageOnly,          // "Sayfa [Page#]": prepared in one pass
    PageOfTotalPages,  // "Sayfa [Page#] / [TotalPages#]": prepared twice
};

ReportTemplate listTemplate(PageNumbering numbering);
// Rows of note-like values: number, debtor, due date, amount, remark.
ReportMemoryDataSource notes(int rows);

} // namespace BenchListReport
