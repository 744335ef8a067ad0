/*
 * Ranks a run's timings and reads the process's memory figures from the kernel's status file.
 */
#include "BenchFigures.h"

#include <QFile>

#include <algorithm>

namespace BenchFigures {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // Four sorted values {1,2,3,4} give (2+3)/2 = 2.5; three give the middle one.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    // Takes index floor(p·n), clamped to the last: for p = 0.95 and n = 20 this is index 19. The
    // input must not be empty.
    return values[std::min(values.size() - 1, size_t(p * values.size()))];
}

qint64 processStatusBytes(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = key + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

} // namespace BenchFigures
