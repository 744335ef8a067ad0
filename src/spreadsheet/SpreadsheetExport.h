#pragma once

#include "SpreadsheetContent.h"

#include <QString>

#include <functional>

// Writes a list to a spreadsheet file, the format chosen by the file's
// extension: ".xls" (Excel 97-2003), ".xlsx" (Excel workbook) or ".csv".
// Every sheet opens with the caption row; a list longer than a sheet holds
// goes on in further sheets, the footer under the last row. The file is
// written under a temporary name in the target's folder and takes its name
// only when whole: a cancelled or failed export leaves the folder as it was.
class SpreadsheetExport
{
public:
    struct Result
    {
        bool completed = false; // false: cancelled, nothing written
        int sheetCount = 0;
        qint64 rowCount = 0;
    };

    // Told now and then how many rows are written and how many there are
    // (-1 when the source does not know); returning false cancels.
    using Progress = std::function<bool(qint64 written, qint64 total)>;

    // Throws SpreadsheetExportError, with the file and the reason, when the
    // file cannot be written or its extension names no format we write.
    static Result write(const SpreadsheetContent &content, const QString &fileName, const Progress &progress = {});
};
