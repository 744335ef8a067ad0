#include "XmlTreeReader.h"

#include "TemplateError.h"
#include "text/Windows1254.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// Templates nest a handful of levels (report, page, band, object, its
// parts); a file nested far deeper is no template, and reading it on would
// exhaust the stack.
constexpr int maxDepth = 256;

struct TooDeep
{
    qint64 line;
};

// A template element carries a few dozen attributes. The XML reader checks
// each attribute against all before it, so one element with hundreds of
// thousands of them would hold it for minutes; such files are turned away
// before it sees them.
constexpr int maxAttributes = 256;

qsizetype endOf(QStringView text, qsizetype from, QStringView closing)
{
    const qsizetype at = text.indexOf(closing, from);
    return at < 0 ? text.size() : at + closing.size();
}

// Where the start tag opened at `from` ends, or -1 when it holds more than
// maxAttributes attributes. Every attribute has one "=" outside quotes.
qsizetype startTagEnd(QStringView text, qsizetype from)
{
    int attributes = 0;
    for (qsizetype at = from; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c == u'>')
            return at + 1;
        if (c == u'"' || c == u'\'') {
            const qsizetype quoteEnd = text.indexOf(c, at + 1);
            if (quoteEnd < 0)
                return text.size();
            at = quoteEnd;
        } else if (c == u'=' && ++attributes > maxAttributes) {
            return -1;
        }
    }
    return text.size();
}

// The line of the first element with too many attributes, or 0.
qint64 crowdedElementLine(QStringView text)
{
    qsizetype at = 0;
    while ((at = text.indexOf(u'<', at)) >= 0) {
        const QStringView rest = text.sliced(at);
        if (rest.startsWith(u"<!--"))
            at = endOf(text, at + 4, u"-->");
        else if (rest.startsWith(u"<![CDATA["))
            at = endOf(text, at + 9, u"]]>");
        else if (rest.startsWith(u"<?"))
            at = endOf(text, at + 2, u"?>");
        else if (rest.startsWith(u"<!") || rest.startsWith(u"</"))
            at = endOf(text, at + 2, u">");
        else if ((at = startTagEnd(text, at + 1)) < 0)
            return text.first(rest.data() - text.data()).count(u'\n') + 1;
    }
    return 0;
}

XmlElement readElement(QXmlStreamReader &xml, int depth)
{
    if (depth > maxDepth)
        throw TooDeep{xml.lineNumber()};
    XmlElement element;
    element.tag = xml.name().toString();
    element.line = xml.lineNumber();
    for (const QXmlStreamAttribute &attribute : xml.attributes())
        element.attributes.append({attribute.qualifiedName().toString(), attribute.value().toString()});

    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement())
            element.children.append(readElement(xml, depth + 1));
        else if (xml.isEndElement())
            break;
        else if (xml.isCharacters() && !xml.isWhitespace())
            element.text += xml.text();
    }
    return element;
}

QString decoded(const QByteArray &bytes)
{
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(body);
    if (!utf8.hasError())
        return text;
    return Windows1254::decode(body);
}

} // namespace

XmlElement XmlTreeReader::read(const QByteArray &bytes, const QString &fileName)
{
    if (bytes.startsWith("\x1F\x8B"))
        throw TemplateError(fileName, 0,
                            u"sıkıştırılmış (gzip) şablonlar okunamıyor; şablonu sıkıştırmadan kaydedin."_s);
    if (bytes.trimmed().isEmpty())
        throw TemplateError(fileName, 0, u"dosya boş; bir rapor şablonu değil."_s);

    const QString text = decoded(bytes);
    if (const qint64 line = crowdedElementLine(text))
        throw TemplateError(fileName, line,
                            u"bir öğede %1 öznitelikten fazlası var; bir rapor şablonu değil."_s.arg(maxAttributes));
    QXmlStreamReader xml(text);
    XmlElement root;
    bool haveRoot = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            try {
                root = readElement(xml, 1);
            } catch (const TooDeep &deep) {
                throw TemplateError(fileName, deep.line,
                                    u"öğeler %1 düzeyden derin iç içe; bir rapor şablonu değil."_s.arg(maxDepth));
            }
            haveRoot = true;
        }
    }
    if (xml.hasError())
        throw TemplateError(fileName, xml.lineNumber(), u"XML hatası: %1"_s.arg(xml.errorString()));
    if (!haveRoot)
        throw TemplateError(fileName, 0, u"dosyada XML öğesi yok; bir rapor şablonu değil."_s);
    return root;
}
