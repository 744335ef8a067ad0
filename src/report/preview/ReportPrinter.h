#pragma once

#include "PrinterOffset.h"

#include <QList>

class QPrinter;
struct PreparedReport;

// Paints prepared pages onto a printer: each page at its own paper size and
// orientation, the whole output moved by the printer's calibration offset.
// The pages and copies the print dialog chose are honoured; copies are left
// to the printer when it makes them itself.
class ReportPrinter
{
public:
    // Throws ReportExportError naming the printer when there is nothing to
    // print or the printer refuses the job.
    static void print(const PreparedReport &report, QPrinter &printer, const PrinterOffset &offset,
                      qsizetype currentPage = 0);

    // The page indexes (0-based) the printer's range selects, in order;
    // `currentPage` serves a "current page" choice.
    static QList<qsizetype> selectedPages(const PreparedReport &report, const QPrinter &printer,
                                          qsizetype currentPage);
};
