/*
 * Tests PreviewTextSearch over prepared reports built in memory, where a match is a page index
 * plus the index of a text on that page. findAll returns every match for a needle. A
 * PreviewTextSearch object steps through the matches with next, starting from the current page and
 * wrapping round, and keeps its match list and chosen match between calls. The cases show Turkish
 * case folding, a grown report being searched again, a new needle starting a fresh list, and a
 * failed search choosing nothing.
 */
#include "report/engine/PreparedReport.h"
#include "report/preview/PreviewTextSearch.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(PreviewMatch)

namespace {

// One page per entry, each with the texts given.
PreparedReport reportOf(const QList<QStringList> &pages)
{
    // Texts carry only their string; the search needs nothing else from a PreparedText.
    PreparedReport report;
    for (const QStringList &texts : pages) {
        PreparedPage page;
        for (const QString &text : texts) {
            PreparedText printed;
            printed.text = text;
            page.texts.append(printed);
        }
        report.pages.append(page);
    }
    return report;
}

} // namespace

class TestPreviewTextSearch : public QObject
{
    Q_OBJECT
private slots:
    void turkishCaseIsIgnored_data();
    void turkishCaseIsIgnored();
    void stepsFromTheCurrentPageAndWraps();
    void pagesAddedLaterAreSearchedToo();
    void anotherWordStartsOver();
    void nothingFoundChoosesNothing();
};

void TestPreviewTextSearch::turkishCaseIsIgnored_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("found");
    QTest::newRow("dotted capital") << u"İĞDIR ŞUBESİ"_s << u"iğdır"_s << true;
    QTest::newRow("dotless small") << u"ışık"_s << u"IŞIK"_s << true;
    QTest::newRow("I is not i") << u"IRMAK"_s << u"irmak"_s << false;
    QTest::newRow("i is not ı") << u"Işık"_s << u"işık"_s << false;
    QTest::newRow("inside a text") << u"Teslimat Çağlayan Şubesi"_s << u"ÇAĞLAYAN"_s << true;
    // The needle is trimmed before searching, so blanks around it do not stop the match.
    QTest::newRow("blanks around the word") << u"Tutar 1.250,00"_s << u"  1.250,00 "_s << true;
}

void TestPreviewTextSearch::turkishCaseIsIgnored()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(bool, found);
    // The first text "başka" never matches, so a hit is always at page 0, text 1.
    const QList<PreviewMatch> matches = PreviewTextSearch::findAll(reportOf({{u"başka"_s, text}}), needle);
    const QList<PreviewMatch> expected = found ? QList<PreviewMatch>{{0, 1}} : QList<PreviewMatch>{};
    QCOMPARE(matches, expected);
}

void TestPreviewTextSearch::stepsFromTheCurrentPageAndWraps()
{
    const PreparedReport report = reportOf({{u"Senet 1"_s}, {u"yok"_s}, {u"senet 2"_s, u"SENET 3"_s}, {u"Senet 4"_s}});
    PreviewTextSearch search;
    // Starting from page 1 passes over the match on page 0 at first. Matches on one page are taken
    // in text order, and after the last match the search wraps to page 0.
    QVERIFY(search.next(report, u"senet"_s, 1));
    QCOMPARE(search.chosen(), PreviewMatch({2, 0}));
    QVERIFY(search.next(report, u"senet"_s, 1));
    QCOMPARE(search.chosen(), PreviewMatch({2, 1}));
    QVERIFY(search.next(report, u"senet"_s, 1));
    QCOMPARE(search.chosen(), PreviewMatch({3, 0}));
    QVERIFY(search.next(report, u"senet"_s, 3));
    QCOMPARE(search.chosen(), PreviewMatch({0, 0}));
    QCOMPARE(search.matches().size(), 4);
}

void TestPreviewTextSearch::pagesAddedLaterAreSearchedToo()
{
    PreparedReport report = reportOf({{u"Vade"_s}});
    PreviewTextSearch search;
    // The report grows between two calls with the same needle; the second call moves past the
    // first match and finds the one on a page added later.
    QVERIFY(search.next(report, u"vade"_s, 0));
    report.pages += reportOf({{u"yok"_s}, {u"VADE"_s}}).pages;
    QVERIFY(search.next(report, u"vade"_s, 0));
    QCOMPARE(search.chosen(), PreviewMatch({2, 0}));
    QCOMPARE(search.matches().size(), 2);
}

void TestPreviewTextSearch::anotherWordStartsOver()
{
    const PreparedReport report = reportOf({{u"Borçlu"_s}, {u"Kefil"_s}, {u"Borçlu"_s}});
    PreviewTextSearch search;
    QVERIFY(search.next(report, u"borçlu"_s, 0));
    // A different needle drops the earlier matches, so only the one "kefil" match remains.
    QVERIFY(search.next(report, u"kefil"_s, 0));
    QCOMPARE(search.chosen(), PreviewMatch({1, 0}));
    QCOMPARE(search.matches().size(), 1);
}

void TestPreviewTextSearch::nothingFoundChoosesNothing()
{
    PreviewTextSearch search;
    QVERIFY(!search.next(reportOf({{u"Senet"_s}}), u"tahsilat"_s, 0));
    // -1 means no match is chosen; a needle of blanks alone trims to nothing and finds nothing.
    QCOMPARE(search.chosenIndex(), -1);
    QVERIFY(!search.next(reportOf({{u"Senet"_s}}), u"   "_s, 0));
}

QTEST_MAIN(TestPreviewTextSearch)
#include "tst_PreviewTextSearch.moc"
