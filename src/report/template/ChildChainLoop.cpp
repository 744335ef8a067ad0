/*
 * Detects a loop in the Child links of a page's bands with an iterative depth-first walk over band
 * indexes, grouped by name so that a Child naming several same-named bands leads to each of them.
 * Bands are marked unseen, on the current chain or done; reaching a band still on the chain closes
 * a loop and returns its name.
 */
#include "ChildChainLoop.h"

#include "ReportPage.h"

#include <QHash>
#include <QList>

#include <utility>

std::optional<QString> ChildChainLoop::find(const ReportPage &page)
{
    QHash<QString, QList<qsizetype>> bandsNamed;
    for (qsizetype i = 0; i < page.bands.size(); ++i)
        bandsNamed[page.bands.at(i).name].append(i);
    const auto childrenOf = [&](qsizetype band) {
        const QString &childName = page.bands.at(band).childName;
        // An empty Child yields nothing, so bands without one never lead to nameless bands.
        return childName.isEmpty() ? QList<qsizetype>() : bandsNamed.value(childName);
    };

    // Depth first without recursion: a chain may be as long as the page.
    enum class Mark { Unseen, OnChain, Done };
    QList<Mark> marks(page.bands.size(), Mark::Unseen);
    for (qsizetype start = 0; start < page.bands.size(); ++start) {
        if (marks.at(start) != Mark::Unseen)
            continue;
        QList<std::pair<qsizetype, QList<qsizetype>>> chain{{start, childrenOf(start)}};
        marks[start] = Mark::OnChain;
        while (!chain.isEmpty()) {
            QList<qsizetype> &next = chain.last().second;
            if (next.isEmpty()) {
                marks[chain.last().first] = Mark::Done;
                chain.removeLast();
                continue;
            }
            const qsizetype child = next.takeLast();
            // For A→B→A, A and B are both on the chain when B's child A is taken, so "A" is
            // returned; a done band was already walked without finding a loop.
            if (marks.at(child) == Mark::OnChain)
                return page.bands.at(child).name;
            if (marks.at(child) == Mark::Unseen) {
                marks[child] = Mark::OnChain;
                chain.append({child, childrenOf(child)});
            }
        }
    }
    return std::nullopt;
}
