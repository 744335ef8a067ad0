#pragma once

#include <QHash>
#include <QStringList>

// The arguments of one command: positional values and "--name value" options
// out of a fixed set. Anything else is a UsageError.
class CommandArguments
{
public:
    CommandArguments(const QStringList &arguments, const QStringList &optionNames);

    // Exactly `count` positional values, else UsageError naming `what`.
    QStringList positional(int count, const QString &what) const;
    // The one positional KLASOR: a folder on this computer as an absolute
    // path, a server's folder ("host:/path") as written.
    QString folder() const;

    bool has(const QString &option) const { return m_options.contains(option); }
    QString text(const QString &option) const;                  // required
    int count(const QString &option) const;                     // required, 0 or more
    quint64 number(const QString &option, quint64 fallback) const; // optional

private:
    QStringList m_positional;
    QHash<QString, QString> m_options;
};
