/*
 * Converts between drawn-object elements and ReportObject in the same way as the band codec. A tag
 * table gives the kind, Fr3AttributeReader fills the fields, and Fr3ElementWriter writes them back
 * with the same fallbacks, so defaults the file lacked are not added. Enumerated attributes go
 * through name lists whose positions are the enum values. Text is held with LF line breaks in the
 * model and CRLF in the file. Every child of an object is preserved as it is, and none is parsed.
 */
#include "Fr3ObjectCodec.h"

#include "Fr3AttributeReader.h"
#include "Fr3ElementWriter.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct ObjectTag
{
    ReportObjectKind kind;
    QLatin1StringView tag;
};

// The table is searched by tag in read and by kind in write; each tag and each kind appears once.
constexpr std::array objectTags{
    ObjectTag{ReportObjectKind::Memo, "TfrxMemoView"_L1},
    ObjectTag{ReportObjectKind::SystemMemo, "TfrxSysMemoView"_L1},
    ObjectTag{ReportObjectKind::Line, "TfrxLineView"_L1},
    ObjectTag{ReportObjectKind::Shape, "TfrxShapeView"_L1},
    ObjectTag{ReportObjectKind::Picture, "TfrxPictureView"_L1},
};

// A name's position is its enum value: read casts the index to the enum and write casts the enum
// back, so these lists must follow the order of the enum declarations.
const QStringList horizontalNames{u"haLeft"_s, u"haRight"_s, u"haCenter"_s, u"haBlock"_s};
const QStringList verticalNames{u"vaTop"_s, u"vaCenter"_s, u"vaBottom"_s};
const QStringList stretchNames{u"smDontStretch"_s, u"smActualHeight"_s, u"smMaxHeight"_s};
const QStringList displayKindNames{u"fkText"_s, u"fkNumeric"_s, u"fkDateTime"_s, u"fkBoolean"_s};

const QString propDataKey = u"Picture.PropData"_s;

// Only CRLF pairs become LF and a lone CR stays, so "a\r\nb" becomes "a\nb", and toFileText turns
// it back.
QString fromFileText(const QString &text)
{
    QString lines = text;
    lines.replace("\r\n"_L1, "\n"_L1);
    return lines;
}

QString toFileText(const QString &text)
{
    QString lines = text;
    lines.replace("\n"_L1, "\r\n"_L1);
    return lines;
}

} // namespace

bool Fr3ObjectCodec::isObjectTag(const QString &tag)
{
    for (const ObjectTag &known : objectTags) {
        if (known.tag == tag)
            return true;
    }
    return false;
}

std::optional<ReportObject> Fr3ObjectCodec::read(const XmlElement &element, Fr3ReadContext &context)
{
    ReportObject object;
    // An element whose tag is not in the table gives no object, and the band codec then keeps it
    // as an unknown child.
    const auto known = std::find_if(objectTags.begin(), objectTags.end(),
                                    [&](const ObjectTag &candidate) { return candidate.tag == element.tag; });
    if (known == objectTags.end())
        return std::nullopt;
    object.kind = known->kind;

    Fr3AttributeReader in(element, context);
    object.name = in.text(u"Name"_s);
    const double left = in.number(u"Left"_s, 0);
    const double top = in.number(u"Top"_s, 0);
    const double width = in.number(u"Width"_s, 0);
    object.geometry = QRectF(left, top, width, in.number(u"Height"_s, 0));
    object.text = fromFileText(in.text(u"Text"_s));
    object.allowExpressions = in.flag(u"AllowExpressions"_s, true);
    // The fallbacks come from a default-constructed object, the same values write() compares
    // against, so a missing font attribute is neither changed nor added on saving.
    object.font.family = in.text(u"Font.Name"_s, object.font.family);
    object.font.height = in.integer(u"Font.Height"_s, object.font.height);
    object.font.style = in.integer(u"Font.Style"_s, object.font.style);
    object.font.color = in.color(u"Font.Color"_s, object.font.color);
    object.parentFont = in.flag(u"ParentFont"_s, true);
    object.frame.lines = in.integer(u"Frame.Typ"_s, 0);
    object.frame.width = in.number(u"Frame.Width"_s, 1.0);
    object.frame.color = in.color(u"Frame.Color"_s, ReportColor());
    // Frame and fill colours fall back to different defaults, and write() uses the same two.
    object.fillColor = in.color(u"Fill.BackColor"_s, ReportColor(ReportColor::noneValue));
    object.horizontalAlignment = HorizontalAlignment(in.choice(u"HAlign"_s, horizontalNames, 0));
    object.verticalAlignment = VerticalAlignment(in.choice(u"VAlign"_s, verticalNames, 0));
    object.wordWrap = in.flag(u"WordWrap"_s, true);
    object.wordBreak = in.flag(u"WordBreak"_s, false);
    object.shrinkToFit = in.flag(u"ShrinkToFit"_s, false);
    // The value is clamped to at least 1. A file value of 0 reads as 1, and because the attribute
    // was in the file it is saved as 1.
    object.shrinkMinSize = qMax(1, in.integer(u"ShrinkMinSize"_s, object.shrinkMinSize));
    object.stretchMode = StretchMode(in.choice(u"StretchMode"_s, stretchNames, 0));
    object.displayFormat.kind = ReportDisplayFormat::Kind(in.choice(u"DisplayFormat.Kind"_s, displayKindNames, 0));
    object.displayFormat.formatString = in.text(u"DisplayFormat.FormatStr"_s);
    object.dataSetName = in.text(u"DataSetName"_s);
    object.dataField = in.text(u"DataField"_s);
    // Only pictures read these; on other kinds the same attributes stay unknown and are saved
    // unchanged.
    if (object.kind == ReportObjectKind::Picture) {
        object.pictureStretched = in.flag(u"Stretched"_s, true);
        object.keepAspectRatio = in.flag(u"KeepAspectRatio"_s, true);
        object.pictureCentered = in.flag(u"Center"_s, false);
    }

    // A picture whose bytes hold no image we know is kept as text, untouched.
    if (element.hasAttribute(propDataKey)) {
        // The attribute is fetched directly, so the key becomes known only when decoding succeeds.
        if (const std::optional<ReportPicture> picture = ReportPicture::fromPropData(element.attribute(propDataKey))) {
            object.picture = *picture;
            in.text(propDataKey);
        }
    }

    object.preserved = in.preserved();
    // No child is parsed; each one is kept at its index and written back in its place.
    for (int i = 0; i < element.children.size(); ++i)
        object.preserved.unknownChildren.append({i, element.children.at(i)});
    return object;
}

XmlElement Fr3ObjectCodec::write(const ReportObject &object, QChar decimalSeparator)
{
    const auto known = std::find_if(objectTags.begin(), objectTags.end(),
                                    [&](const ObjectTag &candidate) { return candidate.kind == object.kind; });
    Fr3ElementWriter out(known->tag, object.preserved, decimalSeparator);
    // This object supplies the font and ShrinkMinSize fallbacks that read() used.
    const ReportObject defaults;
    out.text(u"Name"_s, object.name);
    out.number(u"Left"_s, object.geometry.left(), 0);
    out.number(u"Top"_s, object.geometry.top(), 0);
    out.number(u"Width"_s, object.geometry.width(), 0);
    out.number(u"Height"_s, object.geometry.height(), 0);
    out.text(u"Text"_s, toFileText(object.text));
    out.flag(u"AllowExpressions"_s, object.allowExpressions, true);
    out.text(u"Font.Name"_s, object.font.family, defaults.font.family);
    out.integer(u"Font.Height"_s, object.font.height, defaults.font.height);
    out.integer(u"Font.Style"_s, object.font.style, defaults.font.style);
    out.color(u"Font.Color"_s, object.font.color, defaults.font.color);
    out.flag(u"ParentFont"_s, object.parentFont, true);
    out.integer(u"Frame.Typ"_s, object.frame.lines, 0);
    out.number(u"Frame.Width"_s, object.frame.width, 1.0);
    out.color(u"Frame.Color"_s, object.frame.color, ReportColor());
    out.color(u"Fill.BackColor"_s, object.fillColor, ReportColor(ReportColor::noneValue));
    // QStringList::value gives an empty string for an index outside the list.
    out.choice(u"HAlign"_s, horizontalNames, int(object.horizontalAlignment), 0);
    out.choice(u"VAlign"_s, verticalNames, int(object.verticalAlignment), 0);
    out.flag(u"WordWrap"_s, object.wordWrap, true);
    out.flag(u"WordBreak"_s, object.wordBreak, false);
    out.flag(u"ShrinkToFit"_s, object.shrinkToFit, false);
    out.integer(u"ShrinkMinSize"_s, object.shrinkMinSize, defaults.shrinkMinSize);
    out.choice(u"StretchMode"_s, stretchNames, int(object.stretchMode), 0);
    out.choice(u"DisplayFormat.Kind"_s, displayKindNames, int(object.displayFormat.kind), 0);
    out.text(u"DisplayFormat.FormatStr"_s, object.displayFormat.formatString);
    out.text(u"DataSetName"_s, object.dataSetName);
    out.text(u"DataField"_s, object.dataField);
    if (object.kind == ReportObjectKind::Picture) {
        out.flag(u"Stretched"_s, object.pictureStretched, true);
        out.flag(u"KeepAspectRatio"_s, object.keepAspectRatio, true);
        out.flag(u"Center"_s, object.pictureCentered, false);
    }
    // When decoding failed on reading, the original text sits among the unknown attributes, and
    // the writer prefers it to this value.
    out.text(propDataKey, object.picture.toPropData());
    return out.element();
}
