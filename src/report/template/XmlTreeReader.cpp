#include "XmlTreeReader.h"

#include "TemplateError.h"
#include "Windows1254.h"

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

    QXmlStreamReader xml(decoded(bytes));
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
