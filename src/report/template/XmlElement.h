#pragma once

#include <QList>
#include <QString>

struct XmlAttribute
{
    QString name;
    QString value;

    bool operator==(const XmlAttribute &) const = default;
};

// One element of a template file as it was written, kept whole for the parts
// the template model does not describe, so that saving gives them back
// unchanged. The line is where it was read and takes no part in comparison.
struct XmlElement
{
    QString tag;
    QList<XmlAttribute> attributes;
    QList<XmlElement> children;
    QString text;
    qint64 line = 0;

    bool hasAttribute(const QString &name) const;
    QString attribute(const QString &name) const;
    void setAttribute(const QString &name, const QString &value);
    XmlElement *childNamed(const QString &nameAttribute);

    bool operator==(const XmlElement &other) const
    {
        return tag == other.tag && attributes == other.attributes && children == other.children
               && text == other.text;
    }
};
