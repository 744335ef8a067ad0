/*
 * Turns one compiled band into a RenderedBand for the current data rows, in two passes. The first
 * pass evaluates each memo's text and fits it with MemoTextFit. In a stretched band it also grows
 * ActualHeight memos and the band. The second pass lays out boxes, texts, lines and pictures
 * against the final height, so MaxHeight objects reach the grown bottom. Bare page counts are kept
 * as text pieces in pageCounts, to be filled in later.
 */
#include "BandRenderer.h"

#include "CompiledBand.h"
#include "MemoTextFit.h"
#include "PageCountTexts.h"
#include "PicturePlacement.h"
#include "report/expression/ReportDataSource.h"
#include "report/expression/ReportDisplayFormatter.h"
#include "report/expression/ReportEvaluationContext.h"
#include "report/expression/ReportExpressionError.h"
#include "report/expression/ReportNameKey.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Returns a null QVariant when the object names no data set or no field, or when the context has
// no source for that set.
QVariant boundValue(const ReportObject &object, const ReportEvaluationContext &context)
{
    if (object.dataSetName.isEmpty() || object.dataField.isEmpty())
        return {};
    const ReportDataSource *source = context.dataSource(ReportNameKey::of(object.dataSetName));
    return source ? source->fieldValue(object.dataField) : QVariant();
}

// A memo with empty text prints its bound field, formatted by displayFormat; otherwise its
// compiled text is evaluated.
QString memoText(const ReportObject &object, const MemoText &text, const ReportEvaluationContext &context)
{
    if (object.text.isEmpty())
        return ReportDisplayFormatter::format(boundValue(object, context), object.displayFormat);
    return text.evaluate(context, object.displayFormat);
}

// An object with neither fill nor frame has a null style and adds no rectangle.
void drawBox(RenderedBand &out, const SharedBoxStyle &style, const QRectF &box)
{
    if (style)
        out.rectangles.append({box, style});
}

} // namespace

RenderedBand BandRenderer::render(const CompiledBand &compiled, const ReportEvaluationContext &context)
{
    const ReportBand &band = compiled.band();
    RenderedBand out;
    out.name = band.name;
    out.height = band.geometry.height();
    out.startNewPage = band.startNewPage;

    // Texts first: a stretched band's height depends on them.
    std::vector<QString> texts(band.objects.size());
    std::vector<QRectF> boxes(band.objects.size());
    std::vector<FittedText> fitted(band.objects.size());
    std::vector<QStringList> awaitingCount(band.objects.size());
    for (qsizetype i = 0; i < band.objects.size(); ++i) {
        const ReportObject &object = band.objects.at(i);
        boxes[i] = object.geometry;
        const MemoText *text = compiled.text(i);
        if (!text)
            continue;
        const bool fillsCountLater = compiled.fillsPageCountLater(i);
        try {
            if (fillsCountLater) {
                // The pieces around each page count are kept, and joined with PageCountTexts'
                // placeholder so the text can be fitted before the count is known.
                awaitingCount[i] = text->evaluateAroundPageCount(context, object.displayFormat);
                texts[i] = awaitingCount[i].join(PageCountTexts::placeholder());
            } else {
                texts[i] = memoText(object, *text, context);
            }
        } catch (const ReportExpressionError &error) {
            // Rethrown with the band and object names in front, as in "Footer1.Memo3: message".
            throw ReportExpressionError(u"%1.%2: %3"_s.arg(band.name, object.name, error.message()));
        }
        const bool growsDown = band.stretched && object.stretchMode == StretchMode::ActualHeight;
        fitted[i] = MemoTextFit::fit(object, compiled.font(i), texts[i],
                                     MemoTextFit::innerRect(object.geometry).size(), growsDown);
        // A text waiting for its page count is not listed as an overflow, since its final text is
        // not yet known.
        if (!fitted[i].fits && !fillsCountLater)
            out.overflows.append({0, band.name, object.name, texts[i]});
        if (growsDown) {
            // Never shrinks below the designed height: a 20-high memo whose text needs 30, with a
            // gapY of 2, becomes 34 high.
            boxes[i].setHeight(qMax(object.geometry.height(), fitted[i].height + 2 * MemoTextFit::gapY));
            // The band becomes as tall as its lowest grown memo.
            out.height = qMax(out.height, boxes[i].bottom());
        }
    }
    for (qsizetype i = 0; i < band.objects.size(); ++i) {
        const ReportObject &object = band.objects.at(i);
        // MaxHeight objects run down to the band height the first loop settled.
        if (band.stretched && object.stretchMode == StretchMode::MaxHeight)
            boxes[i].setBottom(out.height);
        const QRectF &box = boxes[i];
        switch (object.kind) {
        case ReportObjectKind::Memo:
        case ReportObjectKind::SystemMemo:
            drawBox(out, compiled.boxStyle(i), box);
            if (!awaitingCount[i].isEmpty())
                out.pageCounts.append({out.texts.size(), awaitingCount[i], &object, band.name});
            // keptText shares the string with the object's previous print when the two are equal;
            // texts waiting for a count are stored as they are.
            out.texts.append({awaitingCount[i].isEmpty() ? compiled.keptText(i, texts[i]) : texts[i],
                              MemoTextFit::innerRect(box), box, compiled.textStyle(i, fitted[i].font, fitted[i].wrap)});
            break;
        case ReportObjectKind::Shape:
            drawBox(out, compiled.boxStyle(i), box);
            break;
        case ReportObjectKind::Line:
            out.lines.append({box.topLeft(), box.bottomRight(), object.frame.width, object.frame.color.toColor()});
            break;
        case ReportObjectKind::Picture: {
            // A picture with no embedded image takes its bytes from the bound field.
            const QByteArray image =
                object.picture.isEmpty() ? boundValue(object, context).toByteArray() : object.picture.image;
            // When place returns nothing, no picture is added and only the box is drawn.
            if (const std::optional<QRectF> placed = PicturePlacement::place(object, image, box))
                out.pictures.append({image, *placed, box});
            drawBox(out, compiled.boxStyle(i), box);
            break;
        }
        }
    }
    return out;
}
