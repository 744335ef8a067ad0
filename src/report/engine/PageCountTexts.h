#pragma once

#include "PageCountText.h"

#include <QList>

struct PreparedReport;

// The texts of a report prepared in one pass that print the page count:
// where each landed, so the count is written into them once the last page
// is done. Until then they show an ellipsis in its place.
class PageCountTexts
{
public:
    // What stands for the count while it is not known.
    static QString placeholder();

    // `firstText`: where the band's texts begin among the page's texts.
    void placed(int pageIndex, qsizetype firstText, const QList<PageCountText> &texts);
    // Writes the number of pages into every text waiting for it, fits each
    // text to its memo again and lists those that no longer fit.
    void fill(PreparedReport &report) const;

private:
    struct Placed
    {
        int page = 0;
        qsizetype text = 0;
        PageCountText waiting;
    };

    QList<Placed> m_placed;
};
