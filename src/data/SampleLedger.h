#pragma once

#include <QDate>
#include <QList>

class SampleRandom;

// The notes and collections of the sample data, planned before anything is
// written: which debtor, which dates and which amounts, in the order they are
// numbered. Notes come in series the way the instalment window issues them
// (a total split into monthly notes), single notes being series of one.
class SampleLedger
{
public:
    struct Series
    {
        int debtor;        // 0-based index among the debtors
        QDate recorded;    // KAYIT_TARIHI of every note of the series
        int count;         // notes in the series
        qint64 totalCents;
        int singleDueDays; // due date of a single note, in days after `recorded`

        QDate dueDate(int index) const;
        qint64 noteCents(int index) const; // each rounded to the cent, the remainder on the last
    };

    struct Collection
    {
        int debtor;
        QDate date;
        qint64 cents;
    };

    // Notes recorded within the two years before `today`, due up to two years
    // after it; about one debtor in seven gets no note. Series are ordered by
    // their record date and collections by their date, so numbers follow time.
    static SampleLedger plan(SampleRandom &random, int debtors, int notes, int collections,
                             const QDate &today);

    const QList<Series> &series() const { return m_series; }
    const QList<Collection> &collections() const { return m_collections; }
    int noteCount() const { return m_noteCount; }

private:
    void planSeries(SampleRandom &random, int debtors, int notes, const QDate &today);
    void planCollections(SampleRandom &random, int debtors, int collections, const QDate &today);

    QList<Series> m_series;
    QList<Collection> m_collections;
    int m_noteCount = 0;
};
