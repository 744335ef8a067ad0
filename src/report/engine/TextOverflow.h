#pragma once

#include <QString>

// A text that did not fit its memo even at the smallest size the memo
// allows: printed, it is cut at the box.
struct TextOverflow
{
    int page = 0; // from 1; 0 where no page is meant (a template checked alone)
    QString band;
    QString object;
    QString text;

    // One line for a person: where, and the start of the text.
    QString description() const;
};
