#include "SampleRandom.h"

quint64 SampleRandom::next()
{
    quint64 z = (m_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int SampleRandom::below(int bound)
{
    // The upper 32 bits scaled to the bound: no modulo bias worth speaking of
    // and no 128-bit arithmetic.
    return static_cast<int>(((next() >> 32) * static_cast<quint64>(bound)) >> 32);
}

int SampleRandom::between(int lowest, int highest)
{
    return lowest + below(highest - lowest + 1);
}

bool SampleRandom::chance(int percent)
{
    return below(100) < percent;
}

const QString &SampleRandom::pick(const QStringList &choices)
{
    return choices.at(below(static_cast<int>(choices.size())));
}

QString SampleRandom::digits(int count)
{
    QString text(count, QChar(u'0'));
    for (QChar &c : text)
        c = QChar(u'0' + below(10));
    return text;
}
