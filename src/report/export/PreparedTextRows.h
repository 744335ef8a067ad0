#pragma once

#include <QList>
#include <QStringList>

struct PreparedPage;

// A page's texts read the way the eye reads a list: texts whose tops are
// within half a unit of each other form one row, rows from the top down,
// texts in a row from left to right. Empty texts keep their cell, so the
// columns of a list's rows stay in line.
class PreparedTextRows
{
public:
    static QList<QStringList> of(const PreparedPage &page);
};
