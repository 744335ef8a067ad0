#pragma once

#include "PreservedXml.h"
#include "ReportColor.h"
#include "XmlElement.h"

#include <QChar>
#include <QList>
#include <QSet>
#include <QStringList>

// Builds one element from typed values and what was preserved of it: the
// attributes come in the order the file had them (known ones with the model's
// value, unknown ones as they were), followed by known values the file did not
// have and that differ from their default. Unknown children go back to their
// places among the known ones.
class Fr3ElementWriter
{
public:
    Fr3ElementWriter(const QString &tag, const PreservedXml &preserved, QChar decimalSeparator);

    void text(const QString &key, const QString &value, const QString &fallback = {});
    void number(const QString &key, double value, double fallback);
    void integer(const QString &key, int value, int fallback);
    void flag(const QString &key, bool value, bool fallback);
    void color(const QString &key, ReportColor value, ReportColor fallback);
    void choice(const QString &key, const QStringList &names, int value, int fallback);

    XmlElement element(const QList<XmlElement> &knownChildren = {}) const;

private:
    void put(const QString &key, const QString &value, bool isDefault);

    QString m_tag;
    const PreservedXml &m_preserved;
    QChar m_decimalSeparator;
    QList<XmlAttribute> m_known;
    QSet<QString> m_nonDefault;
};
