#pragma once

#include <QtGlobal>

// A printed text of a prepared report that holds what was searched for:
// the page and the text's place in that page's list, both 0-based.
struct PreviewMatch
{
    qsizetype page = 0;
    qsizetype text = 0;

    bool operator==(const PreviewMatch &) const = default;
};
