#pragma once

#include <QStringList>
#include <QtGlobal>

// The random source of the sample data: splitmix64, so that one seed gives the
// same data with every compiler and library version.
class SampleRandom
{
public:
    explicit SampleRandom(quint64 seed) : m_state(seed) {}

    quint64 next();
    int below(int bound);             // 0 .. bound-1; bound > 0
    int between(int lowest, int highest); // both included
    bool chance(int percent);
    const QString &pick(const QStringList &choices);
    QString digits(int count);        // decimal digits, leading zeros allowed

private:
    quint64 m_state;
};
