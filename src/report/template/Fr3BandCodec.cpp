/*
 * Converts between band elements and ReportBand using one table that pairs each band kind with its
 * tag, searched by tag when reading and by kind when writing. Reading takes the band's attributes
 * through Fr3AttributeReader, then hands each child to Fr3ObjectCodec; children it does not take
 * are noted as skipped and kept with their index. Writing goes back through Fr3ElementWriter with
 * the same preserved data, so unknown attributes and children return to their places.
 */
#include "Fr3BandCodec.h"

#include "Fr3AttributeReader.h"
#include "Fr3ElementWriter.h"
#include "Fr3ObjectCodec.h"
#include "SkippedComponent.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct BandTag
{
    ReportBandKind kind;
    QLatin1StringView tag;
};

// Each kind and each tag appears once, so lookups in either direction find a single entry.
constexpr std::array bandTags{
    BandTag{ReportBandKind::ReportTitle, "TfrxReportTitle"_L1},
    BandTag{ReportBandKind::ReportSummary, "TfrxReportSummary"_L1},
    BandTag{ReportBandKind::PageHeader, "TfrxPageHeader"_L1},
    BandTag{ReportBandKind::PageFooter, "TfrxPageFooter"_L1},
    BandTag{ReportBandKind::Header, "TfrxHeader"_L1},
    BandTag{ReportBandKind::Footer, "TfrxFooter"_L1},
    BandTag{ReportBandKind::MasterData, "TfrxMasterData"_L1},
    BandTag{ReportBandKind::DetailData, "TfrxDetailData"_L1},
    BandTag{ReportBandKind::SubdetailData, "TfrxSubdetailData"_L1},
    BandTag{ReportBandKind::GroupHeader, "TfrxGroupHeader"_L1},
    BandTag{ReportBandKind::GroupFooter, "TfrxGroupFooter"_L1},
    BandTag{ReportBandKind::Child, "TfrxChild"_L1},
};

const BandTag *tagOf(const QString &tag)
{
    for (const BandTag &known : bandTags) {
        if (known.tag == tag)
            return &known;
    }
    return nullptr;
}

} // namespace

bool Fr3BandCodec::isBandTag(const QString &tag)
{
    return tagOf(tag) != nullptr;
}

std::optional<ReportBand> Fr3BandCodec::read(const XmlElement &element, Fr3ReadContext &context)
{
    const BandTag *known = tagOf(element.tag);
    if (!known)
        return std::nullopt;
    ReportBand band;
    band.kind = known->kind;

    Fr3AttributeReader in(element, context);
    band.name = in.text(u"Name"_s);
    // These are read into locals so the reads go Left, Top, Width, Height in order. Function
    // arguments are evaluated in unspecified order, and the first number parsed sets the context's
    // decimal separator.
    const double left = in.number(u"Left"_s, 0);
    const double top = in.number(u"Top"_s, 0);
    const double width = in.number(u"Width"_s, 0);
    band.geometry = QRectF(left, top, width, in.number(u"Height"_s, 0));
    band.dataSetName = in.text(u"DataSetName"_s);
    band.condition = in.text(u"Condition"_s);
    band.filter = in.text(u"Filter"_s);
    band.childName = in.text(u"Child"_s);
    band.startNewPage = in.flag(u"StartNewPage"_s, false);
    band.stretched = in.flag(u"Stretched"_s, false);
    band.keepTogether = in.flag(u"KeepTogether"_s, false);
    band.reprintOnNewPage = in.flag(u"ReprintOnNewPage"_s, false);
    // This is taken after every read above, so only attributes not read, or whose text failed to
    // parse, stay unknown.
    band.preserved = in.preserved();

    for (int i = 0; i < element.children.size(); ++i) {
        const XmlElement &child = element.children.at(i);
        if (std::optional<ReportObject> object = Fr3ObjectCodec::read(child, context)) {
            band.objects.append(*object);
            continue;
        }
        SkippedComponent::note(child, context);
        // The index counts all children, objects included: children [Memo, X, Memo] keep X at 1,
        // and the writer puts it back between the two memos.
        band.preserved.unknownChildren.append({i, child});
    }
    return band;
}

XmlElement Fr3BandCodec::write(const ReportBand &band, QChar decimalSeparator)
{
    // The band's kind must be in bandTags, because the iterator is dereferenced as found.
    const auto known = std::find_if(bandTags.begin(), bandTags.end(),
                                    [&](const BandTag &candidate) { return candidate.kind == band.kind; });
    Fr3ElementWriter out(known->tag, band.preserved, decimalSeparator);
    out.text(u"Name"_s, band.name);
    out.number(u"Left"_s, band.geometry.left(), 0);
    out.number(u"Top"_s, band.geometry.top(), 0);
    out.number(u"Width"_s, band.geometry.width(), 0);
    out.number(u"Height"_s, band.geometry.height(), 0);
    out.text(u"DataSetName"_s, band.dataSetName);
    out.text(u"Condition"_s, band.condition);
    out.text(u"Filter"_s, band.filter);
    out.text(u"Child"_s, band.childName);
    out.flag(u"StartNewPage"_s, band.startNewPage, false);
    out.flag(u"Stretched"_s, band.stretched, false);
    out.flag(u"KeepTogether"_s, band.keepTogether, false);
    out.flag(u"ReprintOnNewPage"_s, band.reprintOnNewPage, false);

    QList<XmlElement> objects;
    for (const ReportObject &object : band.objects)
        objects.append(Fr3ObjectCodec::write(object, decimalSeparator));
    return out.element(objects);
}
