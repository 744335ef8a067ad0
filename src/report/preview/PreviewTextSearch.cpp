/*
 * Searches the prepared pages for texts that hold a word and steps a chosen match through the
 * results. findAll scans every page from a given one. next keeps the word, the matches found so
 * far and how many pages were already scanned, so a later call scans only the pages added since
 * and then moves the chosen index.
 */
#include "PreviewTextSearch.h"

#include "report/engine/PreparedReport.h"
#include "text/TurkishCase.h"

QList<PreviewMatch> PreviewTextSearch::findAll(const PreparedReport &report, const QString &needle,
                                               qsizetype fromPage)
{
    QList<PreviewMatch> found;
    // The needle is folded once here rather than for every text; a needle that is blank after
    // trimming matches nothing, so next then returns false.
    const QString folded = TurkishCase::fold(needle.trimmed());
    if (folded.isEmpty())
        return found;
    for (qsizetype page = fromPage; page < report.pages.size(); ++page) {
        const QList<PreparedText> &texts = report.pages.at(page).texts;
        for (qsizetype text = 0; text < texts.size(); ++text) {
            if (TurkishCase::contains(texts.at(text).text, folded))
                found.append({page, text});
        }
    }
    return found;
}

bool PreviewTextSearch::next(const PreparedReport &report, const QString &needle, qsizetype currentPage)
{
    if (needle != m_needle) {
        clear();
        m_needle = needle;
    }
    // Pages still being prepared add their matches behind those found.
    m_matches += findAll(report, needle, m_searchedPages);
    // Storing the page count means the next call scans only the pages added after this one.
    m_searchedPages = report.pages.size();
    if (m_matches.isEmpty()) {
        m_chosen = -1;
        return false;
    }
    if (m_chosen >= 0) {
        // With three matches and the third chosen, (2 + 1) % 3 wraps back to the first.
        m_chosen = (m_chosen + 1) % m_matches.size();
        return true;
    }
    m_chosen = 0;
    // On the first pick for a word, the first match on the current page or later wins; if every
    // match lies before it, index 0 stays chosen.
    for (qsizetype i = 0; i < m_matches.size(); ++i) {
        if (m_matches.at(i).page >= currentPage) {
            m_chosen = i;
            break;
        }
    }
    return true;
}

void PreviewTextSearch::clear()
{
    m_needle.clear();
    m_searchedPages = 0;
    m_matches.clear();
    m_chosen = -1;
}
