#pragma once

#include "Fr3ReadContext.h"
#include "PreservedXml.h"
#include "ReportColor.h"
#include "XmlElement.h"

#include <QSet>
#include <QStringList>

// Reads the known attributes of one element into typed values. An attribute
// that is missing gives the fallback; one whose text does not parse also gives
// the fallback but stays among the unknown attributes, so that saving writes
// its text back untouched. Event handler attributes ("On…") are kept and
// listed as skipped parts.
class Fr3AttributeReader
{
public:
    Fr3AttributeReader(const XmlElement &element, Fr3ReadContext &context);

    QString text(const QString &key, const QString &fallback = {});
    double number(const QString &key, double fallback);
    int integer(const QString &key, int fallback);
    bool flag(const QString &key, bool fallback);
    ReportColor color(const QString &key, ReportColor fallback);
    // The index of the attribute's text in `names`.
    int choice(const QString &key, const QStringList &names, int fallback);

    // The attributes not read as known ones; children are added by the caller.
    PreservedXml preserved() const;

private:
    const QString *raw(const QString &key) const;

    const XmlElement &m_element;
    Fr3ReadContext &m_context;
    QSet<QString> m_known;
};
