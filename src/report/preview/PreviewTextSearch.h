#pragma once

#include "PreviewMatch.h"

#include <QList>
#include <QString>

struct PreparedReport;

// Finds the printed texts that hold a word, ignoring case the Turkish way
// ("ışık" finds "IŞIK", "iğdır" finds "İĞDIR"), and steps through them.
class PreviewTextSearch
{
public:
    static QList<PreviewMatch> findAll(const PreparedReport &report, const QString &needle,
                                       qsizetype fromPage = 0);

    // Searches again only when the word changed, or when pages came since
    // the last search; then the first match at or after `currentPage` is
    // chosen, otherwise the one after the chosen one, wrapping at the end.
    // Returns false (and chooses nothing) when nothing matches.
    bool next(const PreparedReport &report, const QString &needle, qsizetype currentPage);

    const QList<PreviewMatch> &matches() const { return m_matches; }
    // -1 while nothing is chosen.
    qsizetype chosenIndex() const { return m_chosen; }
    const PreviewMatch &chosen() const { return m_matches.at(m_chosen); }
    void clear();

private:
    QString m_needle;
    qsizetype m_searchedPages = 0;
    QList<PreviewMatch> m_matches;
    qsizetype m_chosen = -1;
};
