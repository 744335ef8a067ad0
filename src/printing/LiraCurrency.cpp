/*
 * Folds the letter case and collapses blanks before matching, so " Türk  Lirası " matches, and
 * empty or all-blank text counts as lira.
 */
#include "LiraCurrency.h"

#include "text/TurkishCase.h"

#include <QStringList>

using namespace Qt::StringLiterals;

bool LiraCurrency::is(QStringView currency)
{
    static const QStringList liraNames{u"tl"_s, u"try"_s, u"ytl"_s, u"₺"_s, u"türk lirası"_s};
    const QString folded = TurkishCase::fold(currency.trimmed()).simplified();
    return folded.isEmpty() || liraNames.contains(folded);
}
