#pragma once

#include "PreparedReport.h"

#include <QString>

// A prepared report as readable text, one line per page, band and text run,
// positions in whole report units: what golden tests compare and what one
// reads when a layout goes wrong.
//   page 1 794x1123
//     band PageHeader1 y=38 h=30
//     text y=40 x=40 w=200 h=18 "Müşteri Listesi"
class PreparedReportDump
{
public:
    static QString of(const PreparedReport &report);
};
