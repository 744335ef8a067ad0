#pragma once

#include <QStringView>

// Whether a note's currency (PARA_BIRIMI, free text) is the Turkish lira.
// Companies start with "TL" as their default currency, and a note saved
// without one is taken as lira too; the code as ISO writes it ("TRY"), the
// pre-2009 "YTL", the sign "₺" and the spelled-out name count as well,
// whatever their letter case and surrounding blanks.
class LiraCurrency
{
public:
    static bool is(QStringView currency);
};
