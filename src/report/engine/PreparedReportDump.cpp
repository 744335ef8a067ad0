/*
 * Writes a prepared report as text. Each page is followed by its bands in placement order, and
 * each band by the non-empty texts whose clip top falls inside it.
 */
#include "PreparedReportDump.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

QString units(double value)
{
    // Rounded to whole units, so 37.5 prints as 38.
    return QString::number(qRound(value));
}

} // namespace

QString PreparedReportDump::of(const PreparedReport &report)
{
    QString text;
    QTextStream out(&text);
    for (qsizetype i = 0; i < report.pages.size(); ++i) {
        const PreparedPage &page = report.pages.at(i);
        out << "page " << i + 1 << ' ' << units(page.size.width()) << 'x' << units(page.size.height()) << '\n';
        for (const PreparedBand &band : page.bands) {
            out << "  band " << band.name << " y=" << units(band.top) << " h=" << units(band.height) << '\n';
            for (const PreparedText &run : page.texts) {
                // A text is listed under a band when its clip top lies from top − 0.5 up to but
                // not including top + height − 0.5. A band at 38 with height 30 takes tops from
                // 37.5 to just under 67.5.
                if (run.clip.top() < band.top - 0.5 || run.clip.top() >= band.top + band.height - 0.5)
                    continue;
                if (run.text.isEmpty())
                    continue;
                // Newlines print as | so each text stays on one line of the dump.
                out << "    text y=" << units(run.clip.top()) << " x=" << units(run.clip.left())
                    << " w=" << units(run.clip.width()) << " h=" << units(run.clip.height()) << " \""
                    << QString(run.text).replace(u'\n', u"|"_s) << "\"\n";
            }
        }
    }
    return text;
}
