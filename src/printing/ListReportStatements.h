#pragma once

#include <QStringList>

// The select statements of the company-wide list reports, one entry per
// line, in the order they are added to the run-time report query. The lines
// keep the blanks they are known by, so a statement reads the same in a
// database monitor as it always has.
class ListReportStatements
{
public:
    // Every note of every debtor with its debtor's details, by due date.
    static QStringList portfolio();
    // The unpaid notes due before the parameter p1 (today), by due date.
    static QStringList overdue();
    // One row per debtor, those without notes or collections included, with
    // TSENET, TTAHSILAT and TBAKIYE, in Turkish alphabetical order of BORCLU.
    static QStringList balance();
};
