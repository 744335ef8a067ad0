/*
 * Collects attribute values as text, each with whether it equals its default, then assembles the
 * element from them and the preserved parts. put records every value in call order. element()
 * merges those values with the preserved attribute order and places the unknown children among the
 * known ones.
 */
#include "Fr3ElementWriter.h"

#include "Fr3Values.h"

Fr3ElementWriter::Fr3ElementWriter(const QString &tag, const PreservedXml &preserved, QChar decimalSeparator)
    : m_tag(tag), m_preserved(preserved), m_decimalSeparator(decimalSeparator)
{
}

void Fr3ElementWriter::put(const QString &key, const QString &value, bool isDefault)
{
    // Defaults are still recorded, because an attribute the file had is written back even when it
    // holds its default.
    m_known.append({key, value});
    if (!isDefault)
        m_nonDefault.insert(key);
}

void Fr3ElementWriter::text(const QString &key, const QString &value, const QString &fallback)
{
    put(key, value, value == fallback);
}

void Fr3ElementWriter::number(const QString &key, double value, double fallback)
{
    put(key, Fr3Values::formatNumber(value, m_decimalSeparator), value == fallback);
}

void Fr3ElementWriter::integer(const QString &key, int value, int fallback)
{
    put(key, QString::number(value), value == fallback);
}

void Fr3ElementWriter::flag(const QString &key, bool value, bool fallback)
{
    put(key, Fr3Values::formatBool(value), value == fallback);
}

void Fr3ElementWriter::color(const QString &key, ReportColor value, ReportColor fallback)
{
    put(key, value.toText(), value == fallback);
}

void Fr3ElementWriter::choice(const QString &key, const QStringList &names, int value, int fallback)
{
    put(key, names.value(value), value == fallback);
}

XmlElement Fr3ElementWriter::element(const QList<XmlElement> &knownChildren) const
{
    XmlElement element;
    element.tag = m_tag;
    const auto findIn = [](const QList<XmlAttribute> &list, const QString &name) -> const XmlAttribute * {
        for (const XmlAttribute &attribute : list) {
            if (attribute.name == name)
                return &attribute;
        }
        return nullptr;
    };
    for (const QString &name : m_preserved.attributeOrder) {
        // Unknown wins over known, so a value whose text failed to parse on reading is written
        // back as the file had it, not as the model's fallback. A name in neither list is dropped.
        if (const XmlAttribute *unknown = findIn(m_preserved.unknownAttributes, name))
            element.attributes.append(*unknown);
        else if (const XmlAttribute *known = findIn(m_known, name))
            element.attributes.append(*known);
    }
    for (const XmlAttribute &known : m_known) {
        // Attributes new to the element come after the file's ones, in call order, and only when
        // they are not at their default.
        if (m_nonDefault.contains(known.name) && !m_preserved.attributeOrder.contains(known.name))
            element.attributes.append(known);
    }

    qsizetype nextKnown = 0;
    qsizetype nextUnknown = 0;
    const QList<PositionedElement> &unknownChildren = m_preserved.unknownChildren;
    while (nextKnown < knownChildren.size() || nextUnknown < unknownChildren.size()) {
        // An unknown child goes in once the output has reached its recorded index, or when the
        // known children run out. With known [M1, M2] and unknown X at 1, M1 goes first (1 > 0),
        // then X (1 <= 1), then M2.
        const bool unknownDue = nextUnknown < unknownChildren.size()
                                && (unknownChildren.at(nextUnknown).position <= element.children.size()
                                    || nextKnown == knownChildren.size());
        if (unknownDue)
            element.children.append(unknownChildren.at(nextUnknown++).element);
        else
            element.children.append(knownChildren.at(nextKnown++));
    }
    return element;
}
