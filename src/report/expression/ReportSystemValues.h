#pragma once

#include <QDate>
#include <QTime>

// What the engine knows while it prints and expressions may ask for:
// [Date], [Time], [Page#], [TotalPages#] and [Line#] (the row number within
// the band being printed).
struct ReportSystemValues
{
    QDate date;
    QTime time;
    int page = 0;
    int totalPages = 0;
    int line = 0;
};
