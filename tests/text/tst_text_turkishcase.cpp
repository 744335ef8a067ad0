#include "text/TurkishCase.h"

#include <QTest>

using TurkishCase::contains;
using TurkishCase::fold;
using namespace Qt::StringLiterals;

class TstTextTurkishCase : public QObject
{
    Q_OBJECT

private slots:
    void containsIgnoresCaseTheTurkishWay_data();
    void containsIgnoresCaseTheTurkishWay();
};

void TstTextTurkishCase::containsIgnoresCaseTheTurkishWay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("found");

    QTest::newRow("dotted capital İ is i") << u"ŞÜKRÜ ÇELİK"_s << u"çelik"_s << true;
    QTest::newRow("dotless capital I is ı") << u"ILGAZ"_s << u"ılgaz"_s << true;
    QTest::newRow("I is not i") << u"ILGAZ"_s << u"ilgaz"_s << false;
    QTest::newRow("İ is not ı") << u"İLKER"_s << u"ılker"_s << false;
    QTest::newRow("lower text, upper needle") << u"ayşegül doğan"_s << u"DOĞAN"_s << true;
    QTest::newRow("needle at the very end") << u"IŞIL ÖZTÜRK"_s << u"türk"_s << true;
    QTest::newRow("needle longer than text") << u"AL"_s << u"ali"_s << false;
    // The first two A's match "aa" but the third A fails against "b", so the scan must restart one
    // character later to find "aab" at position 1.
    QTest::newRow("partial overlap restarts") << u"AAAB"_s << u"aab"_s << true;
    QTest::newRow("empty needle") << u"ANY"_s << QString() << true;
    QTest::newRow("empty text") << QString() << u"a"_s << false;
    // Greek letters check that folding is not limited to the Turkish and Latin letters.
    QTest::newRow("beyond the Latin blocks") << u"ΣΟΦΊΑ"_s << u"σοφ"_s << true;
}

void TstTextTurkishCase::containsIgnoresCaseTheTurkishWay()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(bool, found);
    // Only the needle is folded here, so contains must fold the text itself.
    QCOMPARE(contains(text, fold(needle)), found);
}

QTEST_GUILESS_MAIN(TstTextTurkishCase)
#include "tst_text_turkishcase.moc"
