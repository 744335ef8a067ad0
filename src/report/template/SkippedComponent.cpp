/*
 * Records a component element that is neither drawn nor run as a skipped part, with a description
 * chosen from its tag.
 */
#include "SkippedComponent.h"

using namespace Qt::StringLiterals;

namespace {

QString describedKind(const QString &tag)
{
    // Tags are compared case-sensitively, so both spellings are listed for OLE and bar code tags.
    if (tag == "TfrxDialogPage"_L1)
        return u"iletişim penceresi sayfası"_s;
    if (tag == "TfrxOleView"_L1 || tag == "TfrxOLEView"_L1)
        return u"OLE nesnesi"_s;
    if (tag == "TfrxRichView"_L1)
        return u"biçimli metin (RTF)"_s;
    if (tag.startsWith("TfrxChart"_L1))
        return u"grafik"_s;
    if (tag.startsWith("TfrxCross"_L1) || tag.startsWith("TfrxDBCross"_L1))
        return u"çapraz tablo"_s;
    if (tag.startsWith("TfrxBarCode"_L1) || tag.startsWith("TfrxBarcode"_L1))
        return u"barkod"_s;
    return u"desteklenmeyen öğe"_s;
}

} // namespace

void SkippedComponent::note(const XmlElement &element, Fr3ReadContext &context)
{
    // Elements whose tag lacks the Tfrx prefix are not recorded at all.
    if (!element.tag.startsWith("Tfrx"_L1))
        return;
    const QString name = element.attribute(u"Name"_s);
    const QString kind = describedKind(element.tag);
    // The skipped part carries the element's Name attribute, its tag, and a message built from the
    // description, the name and the tag.
    context.skippedParts.append(
        {name, element.tag,
         u"%1 \"%2\" (%3) gösterilmiyor ve yazdırılmıyor."_s.arg(kind, name, element.tag)});
}
