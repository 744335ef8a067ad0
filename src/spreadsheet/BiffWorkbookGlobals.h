#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class BiffSharedStrings;

// The workbook globals substream that opens every Excel 97-2003 workbook
// stream: the code page (UTF-16), fonts, number formats, cell formats, one
// BOUNDSHEET per sheet pointing at where that sheet begins in the stream,
// and the shared strings.
class BiffWorkbookGlobals
{
public:
    // `sheetSizes` are the byte lengths of the sheet substreams that follow
    // the globals, in order; their names are "Sayfa1", "Sayfa2", ...
    static QByteArray build(const QList<qint64> &sheetSizes, const BiffSharedStrings &strings);
};
