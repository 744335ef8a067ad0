/*
 * Writes a prepared report as semicolon-separated CSV. Every page's text rows are gathered into
 * one string, encoded as Windows-1254 and written through QSaveFile, so the target is replaced
 * only on a successful commit.
 */
#include "CsvExporter.h"

#include "PreparedTextRows.h"
#include "ReportExportError.h"
#include "report/engine/PreparedReport.h"
#include "text/Windows1254.h"

#include <QSaveFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString cell(const QString &text)
{
    // Quotes a cell only if it holds ';', a double quote, CR or LF; for example a"b becomes
    // "a""b".
    static const QString needsQuotes = u";\"\r\n"_s;
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return needsQuotes.contains(c); }))
        return text;
    QString quoted = text;
    quoted.replace(u'"', u"\"\""_s);
    return u'"' + quoted + u'"';
}

QString line(const QStringList &cells)
{
    QStringList written;
    written.reserve(cells.size());
    for (const QString &text : cells)
        written.append(cell(text));
    // Each row ends with CRLF, the last one included.
    return written.join(u';') + u"\r\n"_s;
}

} // namespace

void CsvExporter::write(const PreparedReport &report, const QString &fileName)
{
    if (report.pages.isEmpty())
        throw ReportExportError(fileName, u"raporda yazılacak sayfa yok"_s);
    QString text;
    for (const PreparedPage &page : report.pages) {
        for (const QStringList &row : PreparedTextRows::of(page))
            text += line(row);
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportExportError(fileName, u"CSV dosyası açılamadı (%1)"_s.arg(file.errorString()));
    // A failed write or commit leaves any existing file as it was.
    if (file.write(Windows1254::encode(text)) < 0 || !file.commit())
        throw ReportExportError(fileName, u"CSV dosyası yazılamadı (%1)"_s.arg(file.errorString()));
}
