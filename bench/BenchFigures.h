#pragma once

#include <QByteArray>
#include <QElapsedTimer>

#include <vector>

// Small helpers the benchmarks share: timing one piece of work in process,
// the statistics quoted, and the process's memory from the kernel.
namespace BenchFigures {

double median(std::vector<double> values);
double percentile(std::vector<double> values, double p); // p in [0, 1]

template<typename F>
double millisecondsOf(F &&work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// A size line of /proc/self/status ("VmRSS", "VmHWM") in bytes; 0 when unknown.
qint64 processStatusBytes(const QByteArray &key);

} // namespace BenchFigures
