#pragma once

#include <QDate>
#include <QString>

namespace fb { class Database; }

struct SampleDataSize
{
    int debtors = 0;
    int notes = 0;
    int collections = 0;
    quint64 seed = 1;
};

struct SampleDataResult
{
    int cards = 0;
    int debtors = 0;
    int notes = 0;
    int collections = 0;
    QString lastTrackingNumber;   // empty when no note was written
    QString lastCollectionNumber; // empty when no collection was written
};

// Fills an empty company database with made-up but plausible Turkish data:
// debtor cards, debtors with guarantors, notes in instalment series and
// collections, numbered "000001" onwards with the counters of TANIMLAR left on
// the last numbers. The same seed and day give the same rows.
//
// Rows go in through prepared statements, committed every CommitInterval rows,
// so a million notes take minutes rather than hours.
class SampleData
{
public:
    static constexpr int CommitInterval = 20000;

    explicit SampleData(fb::Database &database); // an open company database

    // Throws SetupError when the size is impossible or the database already
    // holds debtors, cards, notes or collections; fb::Error from the client.
    SampleDataResult fill(const SampleDataSize &size, const QDate &today);

private:
    fb::Database &m_database;
};
