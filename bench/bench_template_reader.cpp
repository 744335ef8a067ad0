// Reading hostile template files, as "senet-arac sablon-kontrol" and the
// program's open dialog meet them: each must end in a TemplateError or a
// report within a second, and the larger ones in time that grows with the
// file, not with its square. Times, for each file, reading it (and for the
// memos full of names, collecting what the template uses), the median of N
// rounds.
//
// usage: bench_template_reader [--tekrar N]

#include "BenchFigures.h"
#include "report/template/Fr3Reader.h"
#include "report/template/TemplateError.h"
#include "report/template/TemplateUsage.h"

#include <QCoreApplication>
#include <QTextStream>

#include <vector>

using namespace BenchFigures;
using namespace Qt::StringLiterals;

namespace {

QTextStream out(stdout);

QByteArray report(const QByteArray &pageBody)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TfrxReport Version=\"6.0\">"
           "<TfrxReportPage Name=\"Page1\">" + pageBody + "</TfrxReportPage></TfrxReport>\r\n";
}

QByteArray memoBand(const QByteArray &memoText)
{
    return report("<TfrxMasterData Name=\"MasterData1\" Top=\"100\" Height=\"20\">"
                  "<TfrxMemoView Name=\"Memo1\" Text=\"" + memoText + "\"/></TfrxMasterData>");
}

QByteArray nested(int depth)
{
    return "<TfrxReport>" + QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth) + "</TfrxReport>";
}

QByteArray memoNaming(int names)
{
    QByteArray text;
    for (int i = 0; i < names; ++i)
        text += "[Ad" + QByteArray::number(i) + "] ";
    return memoBand(text);
}

QByteArray attributes(int count)
{
    QByteArray list;
    for (int i = 0; i < count; ++i)
        list += " a" + QByteArray::number(i) + "=\"1\"";
    return report("<TfrxMasterData Name=\"MasterData1\"" + list + "/>");
}

QByteArray siblingBands(int count)
{
    QByteArray bands;
    for (int i = 0; i < count; ++i)
        bands += "<TfrxMasterData Name=\"B" + QByteArray::number(i) + "\" Top=\"" + QByteArray::number(i) + "\"/>";
    return report(bands);
}

QByteArray eachOthersChild()
{
    return report("<TfrxMasterData Name=\"Master\" Top=\"100\" Child=\"Extra\"/>"
                  "<TfrxChild Name=\"Extra\" Top=\"140\" Child=\"Master\"/>");
}

struct HostileFile
{
    QString description;
    QByteArray bytes;
};

// What reading gave: the number of names used, or the start of the error.
QString readOnce(const QByteArray &bytes)
{
    try {
        const ReportTemplate report = Fr3Reader::parse(bytes, u"dusman.fr3"_s);
        const TemplateUsage usage = TemplateUsage::of(report);
        return u"okundu, %1 değişken"_s.arg(usage.variables.size());
    } catch (const TemplateError &error) {
        return u"hata: "_s + error.message().left(70);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = args.indexOf(u"--tekrar"_s);
    const int repeats = at > 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : 5;

    const std::vector<HostileFile> files{
        {u"50 000 nested elements"_s, nested(50000)},
        {u"a memo naming 40 000 distinct names"_s, memoNaming(40000)},
        {u"a memo naming 200 000 distinct names"_s, memoNaming(200000)},
        {u"200 000 attributes on one element"_s, attributes(200000)},
        {u"two bands each other's Child"_s, eachOthersChild()},
        {u"200 000 sibling bands"_s, siblingBands(200000)},
        {u"a memo of 50 MB"_s, memoBand(QByteArray(50 * 1024 * 1024, 'x'))},
    };
    for (const HostileFile &file : files) {
        std::vector<double> times;
        QString outcome;
        for (int i = 0; i < repeats; ++i)
            times.push_back(millisecondsOf([&] { outcome = readOnce(file.bytes); }));
        out << u"%1 (%2 KB): %3 ms median of %4 — %5\n"_s.arg(file.description)
                   .arg(file.bytes.size() / 1024)
                   .arg(median(times), 0, 'f', 1)
                   .arg(repeats)
                   .arg(outcome);
        out.flush();
    }
    return 0;
}
