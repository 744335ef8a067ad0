/*
 * Spells amounts in Turkish capitals. splitAmount takes the comma text from magnitudeDecimalText,
 * pads the whole part to 18 digits and joins groupText for its six three-digit groups. The two
 * public functions check the mode first, then build the fraction and return the parts the mode
 * asks for.
 */
#include "printing/AmountInWords.h"

#include "printing/AmountDecimalText.h"

#include <array>
#include <stdexcept>

namespace {

constexpr std::array<QStringView, 10> units = {
    u"", u"BİR", u"İKİ", u"ÜÇ", u"DÖRT", u"BEŞ", u"ALTI", u"YEDİ", u"SEKİZ", u"DOKUZ"};
constexpr std::array<QStringView, 10> tens = {
    u"", u"ON", u"YİRMİ", u"OTUZ", u"KIRK", u"ELLİ", u"ALTMIŞ", u"YETMİŞ", u"SEKSEN", u"DOKSAN"};
// One word per three-digit group of the 18-digit whole part, leftmost first.
constexpr std::array<QStringView, 6> groupWords = {
    u"KATRİLYON", u"TRİLYON", u"MİLYAR", u"MİLYON", u"BİN", u""};
constexpr qsizetype wholeDigitCount = 18;
constexpr qsizetype thousandsGroup = 4;

// The whole part in words (without sign) and the two fraction digits.
struct AmountParts
{
    bool negative;
    QString wholeWords;
    QString fractionDigits;
};

// For 1234,56 the padded digits end in the groups 001 and 234: 001 gives BİRBİN, which becomes
// BİN, and 234 gives İKİYÜZOTUZDÖRT, so the words are BİNİKİYÜZOTUZDÖRT.
QString groupText(QStringView digits, qsizetype group)
{
    const int hundreds = digits[0].digitValue();
    const int tensDigit = digits[1].digitValue();
    const int ones = digits[2].digitValue();

    QString text;
    // A hundreds digit of 1 writes YÜZ alone, and a group of 000 stays empty with no group word.
    if (hundreds > 1)
        text += units[hundreds];
    if (hundreds > 0)
        text += u"YÜZ";
    text += tens[tensDigit];
    text += units[ones];
    if (!text.isEmpty())
        text += groupWords[group];
    // "bin", never "bir bin" - and only for the thousands.
    if (group == thousandsGroup && text == u"BİRBİN")
        text = QStringLiteral("BİN");
    return text;
}

AmountParts splitAmount(double amount)
{
    QString text = magnitudeDecimalText(amount);
    // A whole amount has no separator in its text, so ,00 is added to give it two fraction digits.
    if (!text.contains(QLatin1Char(',')))
        text += QStringLiteral(",00");
    const qsizetype separator = text.indexOf(QLatin1Char(','));

    // Cut, not rounded: 12,999 keeps "99".
    const QString wholeDigits = text.left(separator).rightJustified(wholeDigitCount, QLatin1Char('0'));
    // A single fraction digit is padded on the right, so 0,5 gives 50.
    const QString fractionDigits = text.mid(separator + 1, 2).leftJustified(2, QLatin1Char('0'));

    QString words;
    for (qsizetype group = 0; group < qsizetype(groupWords.size()); ++group)
        words += groupText(QStringView(wholeDigits).mid(group * 3, 3), group);
    // The sign comes from the amount itself, since the text holds only the magnitude, and zero
    // gives empty words.
    return {amount < 0, words, fractionDigits};
}

QString signedWholeText(const AmountParts &parts)
{
    return parts.negative ? u"EKSİ " + parts.wholeWords : parts.wholeWords;
}

void requireKnownMode(int mode)
{
    if (mode < 0 || mode > 2) {
        throw std::invalid_argument(
            QStringLiteral("Geçersiz tutar yazı biçimi: %1 (0, 1 ya da 2 olmalı).").arg(mode).toStdString());
    }
}

} // namespace

QString Tutar_Yazi(int mode, double amount)
{
    requireKnownMode(mode);
    const AmountParts parts = splitAmount(amount);
    // Kuruş are spelled from the two digits as a tens word followed by a units word, so 56 gives
    // ELLİALTI.
    const QString fraction = tens[parts.fractionDigits[0].digitValue()].toString()
                           + units[parts.fractionDigits[1].digitValue()];
    switch (mode) {
    case 1:
        return signedWholeText(parts) + u".TL ";
    case 2:
        return fraction + u".Kr ";
    default:
        return signedWholeText(parts) + u".TL / " + fraction + u".Kr ";
    }
}

QString Tutar_Yazi_Doviz(int mode, double amount)
{
    requireKnownMode(mode);
    const AmountParts parts = splitAmount(amount);
    // The foreign form shows the hundredths as digits after VE %, and 00 drops the fraction part.
    const QString fraction = parts.fractionDigits == u"00" ? QString() : u"VE %" + parts.fractionDigits;
    switch (mode) {
    case 1:
        return signedWholeText(parts) + u' ';
    case 2:
        return fraction + u' ';
    default:
        return signedWholeText(parts) + u' ' + fraction + u' ';
    }
}
