/*
 * Reads typed attribute values from one element and tracks which attributes were taken as known.
 * Each getter finds the raw text by a linear search and returns the fallback when the text is
 * missing or does not parse. Only on success does it add the key to the known set. preserved()
 * lists the rest, so it must be called after all reads. The shared context receives skipped event
 * handlers on construction and the file's decimal separator from the first number read.
 */
#include "Fr3AttributeReader.h"

#include "Fr3Values.h"

using namespace Qt::StringLiterals;

namespace {

bool isEventHandler(const QString &name)
{
    // A capital must follow "On": "OnClick" counts, while "Once" and a bare "On" do not.
    return name.size() > 2 && name.startsWith("On"_L1) && name.at(2).isUpper();
}

} // namespace

Fr3AttributeReader::Fr3AttributeReader(const XmlElement &element, Fr3ReadContext &context)
    : m_element(element), m_context(context)
{
    const QString owner = element.attribute(u"Name"_s);
    for (const XmlAttribute &attribute : element.attributes) {
        if (isEventHandler(attribute.name) && !attribute.value.isEmpty()) {
            // Empty handlers are not listed. The part is named owner.event, e.g. Memo1.OnClick, or
            // just the event when the element has no Name.
            m_context.skippedParts.append(
                {owner.isEmpty() ? attribute.name : owner + u'.' + attribute.name, attribute.name,
                 u"%1 olayının işleyicisi \"%2\" çalıştırılmıyor."_s.arg(attribute.name, attribute.value)});
        }
    }
}

const QString *Fr3AttributeReader::raw(const QString &key) const
{
    for (const XmlAttribute &attribute : m_element.attributes) {
        if (attribute.name == key)
            return &attribute.value;
    }
    return nullptr;
}

QString Fr3AttributeReader::text(const QString &key, const QString &fallback)
{
    const QString *value = raw(key);
    if (!value)
        return fallback;
    // Text cannot fail to parse, so any attribute that is present becomes known.
    m_known.insert(key);
    return *value;
}

double Fr3AttributeReader::number(const QString &key, double fallback)
{
    const QString *value = raw(key);
    if (!value)
        return fallback;
    const std::optional<double> parsed = Fr3Values::parseNumber(*value);
    if (!parsed)
        return fallback;
    // Only the first number parsed fixes the separator; later values, whatever their separator,
    // leave it as it is.
    if (m_context.decimalSeparator.isNull())
        m_context.decimalSeparator = Fr3Values::separatorOf(*value);
    m_known.insert(key);
    return *parsed;
}

int Fr3AttributeReader::integer(const QString &key, int fallback)
{
    const QString *value = raw(key);
    if (!value)
        return fallback;
    bool ok = false;
    const int parsed = value->trimmed().toInt(&ok);
    if (!ok)
        return fallback;
    m_known.insert(key);
    return parsed;
}

bool Fr3AttributeReader::flag(const QString &key, bool fallback)
{
    const QString *value = raw(key);
    if (!value)
        return fallback;
    const std::optional<bool> parsed = Fr3Values::parseBool(*value);
    if (!parsed)
        return fallback;
    m_known.insert(key);
    return *parsed;
}

ReportColor Fr3AttributeReader::color(const QString &key, ReportColor fallback)
{
    const QString *value = raw(key);
    if (!value)
        return fallback;
    const std::optional<ReportColor> parsed = ReportColor::parse(*value);
    if (!parsed)
        return fallback;
    m_known.insert(key);
    return *parsed;
}

int Fr3AttributeReader::choice(const QString &key, const QStringList &names, int fallback)
{
    const QString *value = raw(key);
    if (!value)
        return fallback;
    // The whole text must match an entry exactly, with case counted.
    const int index = int(names.indexOf(*value));
    if (index < 0)
        return fallback;
    m_known.insert(key);
    return index;
}

PreservedXml Fr3AttributeReader::preserved() const
{
    PreservedXml kept;
    for (const XmlAttribute &attribute : m_element.attributes) {
        // Every attribute, known or not, keeps its place so the writer can restore the file's
        // order.
        kept.attributeOrder.append(attribute.name);
        if (!m_known.contains(attribute.name))
            kept.unknownAttributes.append(attribute);
    }
    return kept;
}
