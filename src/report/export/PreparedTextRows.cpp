/*
 * Groups a page's texts into rows for export. Pointers to the texts are sorted by top. Each run
 * whose tops lie within the tolerance of the run's first text becomes one row. That row is then
 * reordered by left edge before its strings are collected.
 */
#include "PreparedTextRows.h"

#include "report/engine/PreparedPage.h"

#include <algorithm>
#include <vector>

namespace {

// Measured from the first text of a row, not from the previous one: tops 10.0, 10.4 and 10.8 give
// the row 10.0 and 10.4, and a new row starts at 10.8.
constexpr double sameRowTolerance = 0.5;

} // namespace

QList<QStringList> PreparedTextRows::of(const PreparedPage &page)
{
    std::vector<const PreparedText *> texts;
    texts.reserve(page.texts.size());
    for (const PreparedText &text : page.texts)
        texts.push_back(&text);
    std::stable_sort(texts.begin(), texts.end(), [](const PreparedText *a, const PreparedText *b) {
        return a->rect.top() < b->rect.top();
    });

    QList<QStringList> rows;
    auto rowStart = texts.begin();
    while (rowStart != texts.end()) {
        const double rowTop = (*rowStart)->rect.top();
        const auto rowEnd = std::find_if(rowStart, texts.end(), [rowTop](const PreparedText *text) {
            return text->rect.top() - rowTop > sameRowTolerance;
        });
        std::stable_sort(rowStart, rowEnd, [](const PreparedText *a, const PreparedText *b) {
            return a->rect.left() < b->rect.left();
        });
        QStringList row;
        for (auto text = rowStart; text != rowEnd; ++text)
            row.append((*text)->text);
        rows.append(row);
        rowStart = rowEnd;
    }
    return rows;
}
