/*
 * Checks Tutar_Yazi, which writes an amount in Turkish words with TL and Kr marks, and
 * Tutar_Yazi_Doviz, which writes the same whole part followed by "VE %" and two kuruş digits. Mode
 * 0 gives both parts, mode 1 only the whole part and mode 2 only the fraction. The rows show that
 * mode 0 joins the other two, with "/ " between them for lira and nothing between them for
 * foreign. Amounts that magnitudeDecimalText rejects throw AmountOutOfRange in every mode, and a
 * mode other than 0 to 2 throws std::invalid_argument.
 */
#include "printing/AmountInWords.h"

#include <QTest>

#include <limits>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

class TestAmountInWords : public QObject
{
    Q_OBJECT

private slots:
    void wholeAndFraction_data();
    void wholeAndFraction();
    void singleParts_data();
    void singleParts();
    void outOfRange_data();
    void outOfRange();
    void outOfRangeMessageIsTurkish();
    void unknownMode_data();
    void unknownMode();
};

// Mode 0: the lira and the foreign-currency text of the same amount.
void TestAmountInWords::wholeAndFraction_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("lira");
    QTest::addColumn<QString>("foreign");

    // Each group of up to three digits is spelled without spaces and followed by its scale word.
    QTest::newRow("1234.56") << 1234.56
        << u"BİNİKİYÜZOTUZDÖRT.TL / ELLİALTI.Kr "_s << u"BİNİKİYÜZOTUZDÖRT VE %56 "_s;
    // In foreign text a zero fraction leaves two blanks: one ends the whole part and one stands in
    // for the missing "VE %" part.
    QTest::newRow("1001000") << 1001000.0 << u"BİRMİLYONBİN.TL / .Kr "_s << u"BİRMİLYONBİN\u0020\u0020"_s;
    QTest::newRow("101000") << 101000.0 << u"YÜZBİRBİN.TL / .Kr "_s << u"YÜZBİRBİN\u0020\u0020"_s;
    // A zero whole part writes no words, so the lira text starts straight at ".TL" and the foreign
    // text starts with a blank.
    QTest::newRow("0.05") << 0.05 << u".TL / BEŞ.Kr "_s << u" VE %05 "_s;
    // The sign shows as "EKSİ " in front of the whole part only.
    QTest::newRow("-15.75") << -15.75 << u"EKSİ ONBEŞ.TL / YETMİŞBEŞ.Kr "_s << u"EKSİ ONBEŞ VE %75 "_s;
    QTest::newRow("0") << 0.0 << u".TL / .Kr "_s << u"\u0020\u0020"_s;
    // -0.0 is treated as zero and gets no EKSİ, whereas -0.30 below keeps it even though its whole
    // part is empty.
    QTest::newRow("-0 is not negative") << -0.0 << u".TL / .Kr "_s << u"\u0020\u0020"_s;

    QTest::newRow("1000") << 1000.0 << u"BİN.TL / .Kr "_s << u"BİN\u0020\u0020"_s;
    QTest::newRow("2000") << 2000.0 << u"İKİBİN.TL / .Kr "_s << u"İKİBİN\u0020\u0020"_s;
    QTest::newRow("1001") << 1001.0 << u"BİNBİR.TL / .Kr "_s << u"BİNBİR\u0020\u0020"_s;
    QTest::newRow("1100") << 1100.0 << u"BİNYÜZ.TL / .Kr "_s << u"BİNYÜZ\u0020\u0020"_s;
    // BİR is dropped only before BİN, and only when the thousands group is exactly 1: 1000 gives
    // BİN, but 21000 keeps YİRMİBİR before BİN.
    QTest::newRow("21000 keeps its BİR") << 21000.0 << u"YİRMİBİRBİN.TL / .Kr "_s << u"YİRMİBİRBİN\u0020\u0020"_s;
    QTest::newRow("110") << 110.0 << u"YÜZON.TL / .Kr "_s << u"YÜZON\u0020\u0020"_s;
    // Hundreds never take BİR either: 100 is YÜZ and 110 is YÜZON.
    QTest::newRow("100") << 100.0 << u"YÜZ.TL / .Kr "_s << u"YÜZ\u0020\u0020"_s;
    QTest::newRow("11") << 11.0 << u"ONBİR.TL / .Kr "_s << u"ONBİR\u0020\u0020"_s;
    QTest::newRow("1000000") << 1000000.0 << u"BİRMİLYON.TL / .Kr "_s << u"BİRMİLYON\u0020\u0020"_s;
    // Before TRİLYON, MİLYAR and MİLYON a group of 1 stays as BİR.
    QTest::newRow("only the thousands drop BİR") << 1001001001001.0
        << u"BİRTRİLYONBİRMİLYARBİRMİLYONBİNBİR.TL / .Kr "_s
        << u"BİRTRİLYONBİRMİLYARBİRMİLYONBİNBİR\u0020\u0020"_s;
    QTest::newRow("three full groups") << 876543219.0
        << u"SEKİZYÜZYETMİŞALTIMİLYONBEŞYÜZKIRKÜÇBİNİKİYÜZONDOKUZ.TL / .Kr "_s
        << u"SEKİZYÜZYETMİŞALTIMİLYONBEŞYÜZKIRKÜÇBİNİKİYÜZONDOKUZ\u0020\u0020"_s;

    // The kuruş are the first two fraction digits, cut and not rounded, so 12.999 gives 99 rather
    // than carrying to 13.
    QTest::newRow("12.999 cut, not rounded") << 12.999 << u"ONİKİ.TL / DOKSANDOKUZ.Kr "_s << u"ONİKİ VE %99 "_s;
    // A single fraction digit counts as tens, so 0.5 gives ELLİ and "%50", not 05.
    QTest::newRow("0.5 one digit counts as tens") << 0.5 << u".TL / ELLİ.Kr "_s << u" VE %50 "_s;
    QTest::newRow("0.1+0.2") << 0.1 + 0.2 << u".TL / OTUZ.Kr "_s << u" VE %30 "_s;
    // 0.995 is stored just below 0.995. Rounding to 15 digits first gives 0,995, and the cut then
    // keeps 99.
    QTest::newRow("0.995 rounded to 15 digits, then cut") << 0.995 << u".TL / DOKSANDOKUZ.Kr "_s << u" VE %99 "_s;
    // 0.00001 is accepted, but its first two fraction digits are 00, so no kuruş words appear.
    QTest::newRow("0.00001") << 0.00001 << u".TL / .Kr "_s << u"\u0020\u0020"_s;
    // With a negative amount and a zero whole part, "EKSİ " is followed by the empty whole part,
    // which puts two blanks before VE in the foreign text.
    QTest::newRow("-0.30") << -0.30 << u"EKSİ .TL / OTUZ.Kr "_s << u"EKSİ \u0020VE %30 "_s;

    const QString nines = u"DOKUZYÜZDOKSANDOKUZ"_s;
    const QString fifteenNines =
        nines + u"TRİLYON" + nines + u"MİLYAR" + nines + u"MİLYON" + nines + u"BİN" + nines;
    // Fifteen nines spell every group from TRİLYON down, the longest whole part accepted.
    QTest::newRow("15 nines") << 999999999999999.0
        << fifteenNines + u".TL / .Kr " << fifteenNines + u"\u0020\u0020";
    QTest::newRow("just below 1e15 rounds to 15 nines") << 999999999999999.4
        << fifteenNines + u".TL / .Kr " << fifteenNines + u"\u0020\u0020";
    QTest::newRow("1234567890123.45") << 1234567890123.45
        << u"BİRTRİLYONİKİYÜZOTUZDÖRTMİLYARBEŞYÜZALTMIŞYEDİMİLYONSEKİZYÜZDOKSANBİNYÜZYİRMİÜÇ.TL / KIRKBEŞ.Kr "_s
        << u"BİRTRİLYONİKİYÜZOTUZDÖRTMİLYARBEŞYÜZALTMIŞYEDİMİLYONSEKİZYÜZDOKSANBİNYÜZYİRMİÜÇ VE %45 "_s;
    // This value has 17 significant digits, so rounding to 15 drops the .67 and raises the last
    // group to KIRKALTI, leaving no kuruş.
    QTest::newRow("17 digits lose the kuruş") << 123456789012345.67
        << u"YÜZYİRMİÜÇTRİLYONDÖRTYÜZELLİALTIMİLYARYEDİYÜZSEKSENDOKUZMİLYONONİKİBİNÜÇYÜZKIRKALTI.TL / .Kr "_s
        << u"YÜZYİRMİÜÇTRİLYONDÖRTYÜZELLİALTIMİLYARYEDİYÜZSEKSENDOKUZMİLYONONİKİBİNÜÇYÜZKIRKALTI\u0020\u0020"_s;
    // This value has 16 digits, so the .99 rounds up and carries into the whole part, giving 1e14,
    // which reads YÜZTRİLYON.
    QTest::newRow("16 digits carry into the whole part") << 99999999999999.99
        << u"YÜZTRİLYON.TL / .Kr "_s << u"YÜZTRİLYON\u0020\u0020"_s;
    // With 13 whole digits, 9999999999999.99 fits in 15 digits and keeps its 99 kuruş.
    QTest::newRow("15 digits keep the kuruş") << 9999999999999.99
        << u"DOKUZTRİLYON"_s + nines + u"MİLYAR" + nines + u"MİLYON" + nines + u"BİN" + nines
               + u".TL / DOKSANDOKUZ.Kr "
        << u"DOKUZTRİLYON"_s + nines + u"MİLYAR" + nines + u"MİLYON" + nines + u"BİN" + nines + u" VE %99 ";
}

void TestAmountInWords::wholeAndFraction()
{
    QFETCH(double, amount);
    QFETCH(QString, lira);
    QFETCH(QString, foreign);
    QCOMPARE(Tutar_Yazi(0, amount), lira);
    QCOMPARE(Tutar_Yazi_Doviz(0, amount), foreign);
}

// Modes 1 (whole part) and 2 (fraction) with their own marks and blanks.
void TestAmountInWords::singleParts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("lira");
    QTest::addColumn<QString>("foreign");

    QTest::newRow("whole of 1234.56") << 1 << 1234.56 << u"BİNİKİYÜZOTUZDÖRT.TL "_s << u"BİNİKİYÜZOTUZDÖRT "_s;
    QTest::newRow("fraction of 1234.56") << 2 << 1234.56 << u"ELLİALTI.Kr "_s << u"VE %56 "_s;
    QTest::newRow("whole of -15.75 is signed") << 1 << -15.75 << u"EKSİ ONBEŞ.TL "_s << u"EKSİ ONBEŞ "_s;
    QTest::newRow("fraction of -15.75 is not") << 2 << -15.75 << u"YETMİŞBEŞ.Kr "_s << u"VE %75 "_s;
    QTest::newRow("whole of 0.05") << 1 << 0.05 << u".TL "_s << u" "_s;
    QTest::newRow("fraction of 0.05") << 2 << 0.05 << u"BEŞ.Kr "_s << u"VE %05 "_s;
    QTest::newRow("whole of -0.30") << 1 << -0.30 << u"EKSİ .TL "_s << u"EKSİ \u0020"_s;
    QTest::newRow("fraction of 1000") << 2 << 1000.0 << u".Kr "_s << u" "_s;
    QTest::newRow("whole of 0") << 1 << 0.0 << u".TL "_s << u" "_s;
    QTest::newRow("fraction of 0") << 2 << 0.0 << u".Kr "_s << u" "_s;
}

void TestAmountInWords::singleParts()
{
    QFETCH(int, mode);
    QFETCH(double, amount);
    QFETCH(QString, lira);
    QFETCH(QString, foreign);
    QCOMPARE(Tutar_Yazi(mode, amount), lira);
    QCOMPARE(Tutar_Yazi_Doviz(mode, amount), foreign);
}

void TestAmountInWords::outOfRange_data()
{
    QTest::addColumn<double>("amount");

    QTest::newRow("1e15") << 1e15;
    QTest::newRow("-1e15") << -1e15;
    QTest::newRow("rounds up to 1e15") << 999999999999999.9;
    QTest::newRow("1e18") << 1e18;
    QTest::newRow("1e-6") << 1e-6;
    QTest::newRow("-1e-6") << -1e-6;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("inf") << std::numeric_limits<double>::infinity();
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
}

void TestAmountInWords::outOfRange()
{
    QFETCH(double, amount);
    // Every row must be rejected by both functions in each mode from 0 to 2, even in a mode that
    // writes only one part.
    for (int mode = 0; mode <= 2; ++mode) {
        QVERIFY_THROWS_EXCEPTION(AmountOutOfRange, Tutar_Yazi(mode, amount));
        QVERIFY_THROWS_EXCEPTION(AmountOutOfRange, Tutar_Yazi_Doviz(mode, amount));
    }
}

void TestAmountInWords::outOfRangeMessageIsTurkish()
{
    try {
        // The message shows the amount in exponent form (-1e+15), and what() holds the same text
        // in UTF-8.
        Tutar_Yazi(0, -1e15);
        QFAIL("no exception");
    } catch (const AmountOutOfRange &error) {
        QCOMPARE(error.amount(), -1e15);
        QVERIFY2(error.message().startsWith(u"Tutar yazıya çevrilemez: -1e+15 desteklenen aralığın dışında"),
                 qPrintable(error.message()));
        QCOMPARE(QString::fromUtf8(error.what()), error.message());
    }
    try {
        // NaN gets its own wording rather than the out-of-range one.
        Tutar_Yazi_Doviz(0, std::numeric_limits<double>::quiet_NaN());
        QFAIL("no exception");
    } catch (const AmountOutOfRange &error) {
        QVERIFY2(error.message().contains(u"geçerli bir sayı değil"), qPrintable(error.message()));
    }
}

void TestAmountInWords::unknownMode_data()
{
    QTest::addColumn<int>("mode");

    QTest::newRow("3") << 3;
    QTest::newRow("-1") << -1;
    QTest::newRow("100") << 100;
}

void TestAmountInWords::unknownMode()
{
    QFETCH(int, mode);
    // Both functions reject a mode outside 0 to 2 with std::invalid_argument, even though 1234.56
    // is in range.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Tutar_Yazi_Doviz(mode, 1234.56));
    try {
        // The AmountOutOfRange handler comes first so that a bad-amount report is told apart from
        // the expected error, whatever base class that exception has.
        Tutar_Yazi(mode, 1234.56);
        QFAIL("no exception");
    } catch (const AmountOutOfRange &) {
        QFAIL("a bad mode reported as a bad amount");
    } catch (const std::invalid_argument &error) {
        // The message ends with the rejected mode as a number, for example -1.
        QVERIFY(QString::fromUtf8(error.what()).contains(u"Geçersiz tutar yazı biçimi: %1"_s.arg(mode)));
    }
}

QTEST_APPLESS_MAIN(TestAmountInWords)
#include "tst_AmountInWords.moc"
