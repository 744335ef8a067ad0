#pragma once

#include <QDir>
#include <QString>
#include <QTest>

// The public ".fr3" sample templates are read where they lie, beside the
// checkout, never copied into it: a clone on its own has none, and the tests
// that read them skip, naming the folder they looked in.
namespace SampleTemplates {

inline QString folder()
{
    return QStringLiteral(SENET_FR3_SAMPLES_DIR);
}

inline QString file(const QString &name)
{
    return folder() + QLatin1Char('/') + name;
}

inline bool present()
{
    return !QDir(folder()).entryList({QStringLiteral("*.fr3")}, QDir::Files).isEmpty();
}

inline QByteArray absentMessage()
{
    return QStringLiteral("no public sample templates in %1").arg(QDir::toNativeSeparators(folder())).toUtf8();
}

} // namespace SampleTemplates

// Ends the running test function as skipped when the sample templates are absent.
#define SKIP_WITHOUT_SAMPLE_TEMPLATES()                                                     \
    do {                                                                                    \
        if (!SampleTemplates::present())                                                    \
            QSKIP(SampleTemplates::absentMessage().constData());                            \
    } while (false)
