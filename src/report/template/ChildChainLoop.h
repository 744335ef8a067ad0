#pragma once

#include <optional>

#include <QString>

struct ReportPage;

// Finds a band printed as its own child, directly or through others, which
// would print for ever. A Child naming several bands of one name leads to
// each of them, so whichever one a printer picks, no loop gets through.
class ChildChainLoop
{
public:
    // The name of a band on such a loop, the first the page lists.
    static std::optional<QString> find(const ReportPage &page);
};
