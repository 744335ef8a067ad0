#pragma once

#include "SheetReader.h"

#include <QStringList>

#include <memory>

// Opens the first sheet of a workbook with the reader its content calls
// for, not its extension: an .xls that is really an .xlsx (as many
// programs save them) is read all the same. A file none of them reads is
// refused with SheetReadError before any cell is handed out.
class SheetReaderFactory
{
public:
    static std::unique_ptr<SheetReader> open(const QString &fileName);

    // The file types the import dialog offers, "*.xls" first.
    static QStringList nameFilters();
};
