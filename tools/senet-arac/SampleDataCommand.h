#pragma once

#include <QStringList>

class QTextStream;
struct SampleDataSize;

// senet-arac ornek-veri KLASOR --firma KOD --borclu N --senet M --tahsilat K [--tohum S]
class SampleDataCommand
{
public:
    explicit SampleDataCommand(QTextStream &out) : m_out(out) {}

    void run(const QStringList &arguments); // throws UsageError, SetupError, fb::Error

    // Fills the company database at `path` and tells what was written. The
    // rows are not written to the trail of changes.
    void fill(const QString &path, const SampleDataSize &size);

private:
    QTextStream &m_out;
};
