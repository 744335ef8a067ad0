/*
 * Splits one command's words into positional values and "--name value" options, then answers typed
 * questions about them. The constructor checks only the shape: known names, no repeats, a value
 * after each option. The accessors check values when they are asked for, so an option that is
 * never read is never validated.
 */
#include "CommandArguments.h"

#include "UsageError.h"

#include "settings/DatabasePaths.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

CommandArguments::CommandArguments(const QStringList &arguments, const QStringList &optionNames)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Every word without a leading "--" is positional, wherever it stands.
        if (!argument.startsWith("--"_L1)) {
            m_positional += argument;
            continue;
        }
        const QString name = argument.mid(2);
        if (!optionNames.contains(name))
            throw UsageError(u"Bilinmeyen seçenek: %1"_s.arg(argument));
        if (m_options.contains(name))
            throw UsageError(u"%1 seçeneği birden çok kez verildi."_s.arg(argument));
        if (i + 1 >= arguments.size())
            throw UsageError(u"%1 seçeneğinin değeri eksik."_s.arg(argument));
        // The ++i consumes the value so it is not counted again as positional. Whatever word
        // follows is the value, even one that starts with "--": "--dosya --firma" stores "--firma"
        // as the file.
        m_options.insert(name, arguments.at(++i));
    }
}

QStringList CommandArguments::positional(int count, const QString &what) const
{
    // The count must match exactly, so two folders given where one is expected fail here.
    if (m_positional.size() != count)
        throw UsageError(u"Beklenen: %1."_s.arg(what));
    return m_positional;
}

QString CommandArguments::folder() const
{
    const QString written = positional(1, u"tek bir KLASOR"_s).constFirst();
    // A server address is kept as written, because QFileInfo would resolve "host:/path" against
    // the current directory.
    if (DatabasePaths::isServerAddress(written))
        return written;
    return QFileInfo(written).absoluteFilePath();
}

QString CommandArguments::text(const QString &option) const
{
    const QString value = m_options.value(option);
    // An option given with an empty value is treated the same as one left out.
    if (value.isEmpty())
        throw UsageError(u"--%1 seçeneği gerekli."_s.arg(option));
    return value;
}

int CommandArguments::count(const QString &option) const
{
    bool ok = false;
    // text() throws first when the option is missing. After that, "abc" and "-3" both fail, while
    // "007" gives 7.
    const int value = text(option).toInt(&ok);
    if (!ok || value < 0)
        throw UsageError(u"--%1 için sıfır ya da daha büyük bir tam sayı giriniz: %2"_s
                             .arg(option, m_options.value(option)));
    return value;
}

quint64 CommandArguments::number(const QString &option, quint64 fallback) const
{
    // An option that is absent yields the fallback. Only an option that is present must parse.
    if (!has(option))
        return fallback;
    bool ok = false;
    const quint64 value = m_options.value(option).toULongLong(&ok);
    if (!ok)
        throw UsageError(u"--%1 için negatif olmayan bir tam sayı giriniz: %2"_s
                             .arg(option, m_options.value(option)));
    return value;
}
