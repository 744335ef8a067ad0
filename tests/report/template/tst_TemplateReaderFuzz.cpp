#include "report/engine/ReportEngine.h"
#include "report/expression/ReportEvaluationContext.h"
#include "report/expression/ReportExpressionError.h"
#include "report/template/Fr3Reader.h"
#include "report/template/TemplateError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <random>

using namespace Qt::StringLiterals;

// The shipped templates, damaged at random in the ways files get damaged
// (and in the ways a hostile file is made), must each be read into a report
// or refused with a TemplateError; a report read must then print over no
// data or stop with a ReportExpressionError, in a bounded number of pages.
// The seed is fixed, so a failure comes back on every run.
class TestTemplateReaderFuzz : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void damagedTemplates();
    void hostileNumbers_data();
    void hostileNumbers();

private:
    QList<QPair<QString, QByteArray>> m_templates;
};

namespace {

constexpr int roundsPerTemplate = 100;
// No shipped template fills more than a couple of pages without data; a
// damaged one that keeps asking for pages is looping.
constexpr int pageLimit = 200;

enum class Outcome { Read, Refused };

// Reads `bytes` as the file `path` and, when it is a report, prints it once.
Outcome readAndPrint(const QByteArray &bytes, const QString &path)
{
    ReportTemplate report;
    try {
        report = Fr3Reader::parse(bytes, path);
    } catch (const TemplateError &) {
        return Outcome::Refused;
    }
    ReportEvaluationContext context;
    qsizetype pages = 0;
    try {
        ReportEngine::prepare(report, context, [&](const PreparedReport &soFar) {
            pages = soFar.pages.size();
            return pages < pageLimit;
        });
    } catch (const ReportExpressionError &) {
    }
    if (pages >= pageLimit)
        QTest::qFail(qPrintable(u"%1 sayfadan sonra da sayfa isteniyor"_s.arg(pageLimit)), __FILE__, __LINE__);
    return Outcome::Read;
}

class Mutator
{
public:
    explicit Mutator(std::mt19937 &random) : m_random(random) {}

    QByteArray damaged(QByteArray bytes)
    {
        const int kind = below(8);
        const qsizetype at = below(bytes.size() + 1);
        const qsizetype length = qMin<qsizetype>(below(200) + 1, bytes.size() - at);
        switch (kind) {
        case 0:
            for (int flips = below(8) + 1; flips > 0 && !bytes.isEmpty(); --flips)
                bytes[below(bytes.size())] = char(below(256));
            return bytes;
        case 1:
            return bytes.left(at);
        case 2:
            return bytes.insert(at, bytes.mid(at, length).repeated(below(4) + 1));
        case 3:
            return bytes.remove(at, length);
        case 4: {
            static const QByteArrayList marks{"<", "\"", "&", "'", ">", "</", "&#0;", "&amp", "<!--", "]]>"};
            return bytes.insert(at, marks.at(below(marks.size())));
        }
        case 5: {
            const int depth = below(400);
            return bytes.insert(at, QByteArray("<TfrxChild>").repeated(depth) + QByteArray("</TfrxChild>").repeated(depth));
        }
        case 6:
            return hostileNumber(bytes);
        default:
            return bytes.insert(at, QByteArray(" Child=\"") + someBandName(bytes) + "\"");
        }
    }

    // One numeric attribute of the file set to a value no designer writes.
    QByteArray hostileNumber(const QByteArray &bytes)
    {
        static const QByteArrayList values{"1e308", "-1e308", "-5", "NaN", "inf", "0", "1e-308", "99999999999",
                                           "-0", "4294967296", ""};
        static const QRegularExpression numeric(
            u"(Left|Top|Width|Height|PaperWidth|PaperHeight|LeftMargin|TopMargin|RightMargin|BottomMargin|"
            "PaperSize|Font.Size|Frame.Width|LineSpacing|GapX|GapY)=\"[^\"]*\""_s);
        QString text = QString::fromUtf8(bytes);
        QList<QRegularExpressionMatch> found;
        for (const QRegularExpressionMatch &match : numeric.globalMatch(text))
            found.append(match);
        if (found.isEmpty())
            return bytes;
        const QRegularExpressionMatch &chosen = found.at(below(found.size()));
        text.replace(chosen.capturedStart(), chosen.capturedLength(),
                     chosen.captured(1) + u"=\""_s + QString::fromLatin1(values.at(below(values.size()))) + u'"');
        return text.toUtf8();
    }

private:
    QByteArray someBandName(const QByteArray &bytes)
    {
        static const QRegularExpression name(u"Name=\"([^\"]*)\""_s);
        QList<QString> names;
        for (const QRegularExpressionMatch &match : name.globalMatch(QString::fromUtf8(bytes)))
            names.append(match.captured(1));
        return names.isEmpty() ? QByteArray("Yok") : names.at(below(names.size())).toUtf8();
    }

    int below(qsizetype bound) { return bound <= 1 ? 0 : int(std::uniform_int_distribution<qsizetype>(0, bound - 1)(m_random)); }

    std::mt19937 &m_random;
};

} // namespace

void TestTemplateReaderFuzz::initTestCase()
{
    const QDir folder(QStringLiteral(SENET_TEMPLATE_DIR));
    for (const QString &name : folder.entryList({u"*.fr3"_s}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_templates.append({folder.filePath(name), file.readAll()});
    }
    QVERIFY2(!m_templates.isEmpty(), "no shipped templates");
}

void TestTemplateReaderFuzz::damagedTemplates()
{
    std::mt19937 random(20240305);
    Mutator mutator(random);
    int read = 0;
    int refused = 0;
    for (const auto &[path, bytes] : std::as_const(m_templates)) {
        QByteArray current = bytes;
        for (int round = 0; round < roundsPerTemplate; ++round) {
            // Damage piles up for a while, then starts again from the file.
            current = mutator.damaged(round % 4 == 0 ? bytes : current);
            (readAndPrint(current, path) == Outcome::Read ? read : refused)++;
            if (QTest::currentTestFailed()) {
                QFile::remove(u"fuzz-failure.fr3"_s);
                QFile keep(u"fuzz-failure.fr3"_s);
                if (keep.open(QIODevice::WriteOnly))
                    keep.write(current);
                QFAIL(qPrintable(u"%1, round %2 (kept in fuzz-failure.fr3)"_s.arg(path).arg(round)));
            }
        }
    }
    // Both ends are reached, or the damage is too weak or too strong to test anything.
    QVERIFY2(read > 0 && refused > 0, qPrintable(u"read %1, refused %2"_s.arg(read).arg(refused)));
}

void TestTemplateReaderFuzz::hostileNumbers_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::newRow("a band 1e308 high") << QByteArray("Height=\"1e308\"");
    QTest::newRow("a band -5 high") << QByteArray("Height=\"-5\"");
    QTest::newRow("a band NaN high") << QByteArray("Height=\"NaN\"");
    QTest::newRow("a band at 1e308") << QByteArray("Top=\"1e308\" Height=\"20\"");
    QTest::newRow("a band at -1e308") << QByteArray("Top=\"-1e308\" Height=\"20\"");
    QTest::newRow("a band a hair high") << QByteArray("Height=\"1e-308\"");
}

// Each band kind that prints without data, with the figures a hostile file
// gives it, beside a page header and footer.
void TestTemplateReaderFuzz::hostileNumbers()
{
    QFETCH(QByteArray, attributes);
    for (const QByteArray tag : {"TfrxReportTitle", "TfrxPageHeader", "TfrxPageFooter", "TfrxReportSummary"}) {
        const QByteArray bytes =
            "<TfrxReport><TfrxReportPage Name=\"Page1\">"
            "<TfrxPageHeader Name=\"Ust\" Top=\"0\" Height=\"20\"/><TfrxPageFooter Name=\"Alt\" Top=\"500\" Height=\"20\"/>"
            "<" + tag + " Name=\"Bant\" Child=\"Ek\" " + attributes + "/>"
            "<TfrxChild Name=\"Ek\" " + attributes + "><TfrxMemoView Name=\"M\" " + attributes
            + " Text=\"[Page#]\"/></TfrxChild></TfrxReportPage></TfrxReport>";
        QCOMPARE(readAndPrint(bytes, u"sayilar.fr3"_s), Outcome::Read);
        if (QTest::currentTestFailed())
            QFAIL(tag.constData());
    }
}

QTEST_MAIN(TestTemplateReaderFuzz)
#include "tst_TemplateReaderFuzz.moc"
