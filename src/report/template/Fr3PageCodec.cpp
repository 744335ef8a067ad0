/*
 * Converts one TfrxReportPage element into a ReportPage and back. Reading takes paper, orientation
 * and margins through Fr3AttributeReader, with the model's defaults as fallbacks. Each child goes
 * to Fr3BandCodec; children that are not bands are kept with their index. BandRelations then works
 * out the band relations from the order the bands were read in. Writing hands Fr3ElementWriter the
 * same defaults that reading falls back on, so the two sides agree on what counts as a default
 * value.
 */
#include "Fr3PageCodec.h"

#include "BandRelations.h"
#include "Fr3AttributeReader.h"
#include "Fr3BandCodec.h"
#include "Fr3ElementWriter.h"
#include "SkippedComponent.h"

#include <QSizeF>

using namespace Qt::StringLiterals;

namespace {

// A position in this list is the PageOrientation value. Read turns the choice index straight into
// the enum and write passes int(orientation), so the order must stay Portrait, Landscape.
const QStringList orientationNames{u"poPortrait"_s, u"poLandscape"_s};

// Portrait millimetres of the paper sizes templates name by number.
QSizeF portraitPaper(int paperSize)
{
    // Any number not listed falls to A4, including paperSizeA4 (9) and paperSizeCustom (256). A
    // custom page with no PaperWidth or PaperHeight therefore reads as A4.
    switch (paperSize) {
    case 1: return {215.9, 279.4};  // Letter
    case 5: return {215.9, 355.6};  // Legal
    case 8: return {297.0, 420.0};  // A3
    case 11: return {148.0, 210.0}; // A5
    default: return {210.0, 297.0}; // A4
    }
}

} // namespace

ReportPage Fr3PageCodec::read(const XmlElement &element, Fr3ReadContext &context)
{
    ReportPage page;
    Fr3AttributeReader in(element, context);
    page.name = in.text(u"Name"_s);
    page.paperSize = in.integer(u"PaperSize"_s, ReportPage::paperSizeA4);
    page.orientation = PageOrientation(in.choice(u"Orientation"_s, orientationNames, 0));
    // These portrait figures only stand in when the file has no PaperWidth or PaperHeight.
    const QSizeF paper = portraitPaper(page.paperSize);
    page.paperWidth = in.number(u"PaperWidth"_s, paper.width());
    page.paperHeight = in.number(u"PaperHeight"_s, paper.height());
    // Landscape pages are stored with width and height already swapped; a file
    // that kept the portrait figures still means a page lying on its side.
    if (page.orientation == PageOrientation::Landscape && page.paperWidth < page.paperHeight)
        std::swap(page.paperWidth, page.paperHeight);
    // Each margin falls back to the 10 mm of a default-built ReportPage.
    const double left = in.number(u"LeftMargin"_s, page.margins.left());
    const double top = in.number(u"TopMargin"_s, page.margins.top());
    const double right = in.number(u"RightMargin"_s, page.margins.right());
    const double bottom = in.number(u"BottomMargin"_s, page.margins.bottom());
    page.margins = QMarginsF(left, top, right, bottom);
    // Taken before the children are walked, so the non-band children appended below go into the
    // page's own copy.
    page.preserved = in.preserved();

    // An index loop rather than range-for, because each non-band child is stored with its position
    // among all children so it can return to the same place among the bands.
    for (int i = 0; i < element.children.size(); ++i) {
        const XmlElement &child = element.children.at(i);
        if (std::optional<ReportBand> band = Fr3BandCodec::read(child, context)) {
            page.bands.append(*band);
            continue;
        }
        SkippedComponent::note(child, context);
        page.preserved.unknownChildren.append({i, child});
    }
    // Runs only after every band is appended, because relations follow from the design order of
    // the whole page.
    BandRelations::resolve(page);
    return page;
}

XmlElement Fr3PageCodec::write(const ReportPage &page, QChar decimalSeparator)
{
    Fr3ElementWriter out(u"TfrxReportPage"_s, page.preserved, decimalSeparator);
    out.text(u"Name"_s, page.name);
    out.integer(u"PaperSize"_s, page.paperSize, ReportPage::paperSizeA4);
    out.choice(u"Orientation"_s, orientationNames, int(page.orientation), 0);
    // The defaults follow how the page lies. For landscape A4 they become 297 × 210, the figures
    // read stored after its swap, so an unchanged landscape A4 page matches its defaults.
    QSizeF paper = portraitPaper(page.paperSize);
    if (page.orientation == PageOrientation::Landscape)
        paper.transpose();
    out.number(u"PaperWidth"_s, page.paperWidth, paper.width());
    out.number(u"PaperHeight"_s, page.paperHeight, paper.height());
    // A default-built page supplies the same margin defaults that read fell back on.
    const ReportPage defaults;
    out.number(u"LeftMargin"_s, page.margins.left(), defaults.margins.left());
    out.number(u"TopMargin"_s, page.margins.top(), defaults.margins.top());
    out.number(u"RightMargin"_s, page.margins.right(), defaults.margins.right());
    out.number(u"BottomMargin"_s, page.margins.bottom(), defaults.margins.bottom());

    // Bands are written in list order, and the next read derives their relation fields from that
    // order.
    QList<XmlElement> bands;
    for (const ReportBand &band : page.bands)
        bands.append(Fr3BandCodec::write(band, decimalSeparator));
    return out.element(bands);
}
