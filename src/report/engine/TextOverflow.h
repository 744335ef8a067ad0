#pragma once

#include <QString>

// A text that did not fit its memo even at the smallest size the memo
// allows: printed, it is cut at the box.
struct TextOverflow
{
    int page = 0; // from 1; 0 while the band waits for its page
    QString band;
    QString object;
    QString text;
};
