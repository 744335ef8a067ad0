/*
 * Shows a PreparedReport's pages in one centred column inside a scroll area. relayout turns each
 * page's size at the current scale into a top position in m_tops, in ascending order, and
 * everything else reads that list. pageRect places a page in the viewport, firstPageBelow finds
 * where painting and page tracking start, and goToPage, reveal and applyZoom set the scroll
 * position from it. Scrolls made by the user update the current page through followScrolling,
 * while scrolls made in code set m_navigating and choose the page themselves. The report is only
 * read, and pagesChanged lays out pages added to it.
 */
#include "PreviewPageView.h"

#include "report/engine/PreparedReport.h"
#include "report/export/PreparedPagePainter.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Pixels between pages and around the column; this is also the margin goToPage leaves above a
// page.
constexpr int gap = 18;
constexpr int shadowDepth = 4;
// Kept in ascending order, because zoomIn and zoomOut search it with upper_bound and lower_bound.
constexpr std::array zoomSteps{0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 6.0, 8.0};

const QColor background(0xd4, 0xd7, 0xdc);

} // namespace

PreviewPageView::PreviewPageView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the exposed area itself.
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
    // Every scroll, whether by the bar, the wheel or code, reaches followScrolling, which
    // m_navigating silences for scrolls made on purpose.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &PreviewPageView::followScrolling);
}

void PreviewPageView::setReport(const PreparedReport *report)
{
    m_report = report;
    m_firstPagePainted = false;
    m_highlights.clear();
    m_chosenHighlight = -1;
    m_currentPage = 0;
    relayout();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    // Emitted directly rather than through setCurrentPage, so listeners hear of the reset even
    // when the page was already 0.
    emit currentPageChanged(m_currentPage);
}

void PreviewPageView::pagesChanged()
{
    const qsizetype laidOut = qsizetype(m_tops.size());
    const qsizetype count = pageCount();
    // A first layout, or a report that has lost pages, is laid out anew. The first layout also
    // applies a fitted zoom mode, now that page sizes are known.
    if (laidOut == 0 || count < laidOut) {
        relayout();
        if (laidOut == 0 && m_zoomMode != ZoomMode::Fixed)
            applyZoom(fittedZoom(m_zoomMode));
        viewport()->update();
        return;
    }
    // While a report is prepared pages only come at its end: those laid out
    // keep their places, and the view is repainted only when a new page
    // shows in it or the pages themselves changed (a count written in).
    relayout(laidOut);
    const bool newPageShows =
        count > laidOut && m_tops[size_t(laidOut)] < verticalScrollBar()->value() + viewport()->height();
    if (count == laidOut || newPageShows)
        viewport()->update();
}

qsizetype PreviewPageView::pageCount() const
{
    return m_report ? m_report->pages.size() : 0;
}

void PreviewPageView::goToPage(qsizetype page)
{
    if (m_tops.empty())
        return;
    // Out-of-range pages are clamped, so PageDown on the last page stays there.
    page = std::clamp<qsizetype>(page, 0, qsizetype(m_tops.size()) - 1);
    // Without the flag, followScrolling could pick another page, for instance near the end, where
    // the bar cannot bring the last page to the top.
    m_navigating = true;
    verticalScrollBar()->setValue(m_tops[page] - gap);
    m_navigating = false;
    setCurrentPage(page);
}

QRect PreviewPageView::pageRect(qsizetype page) const
{
    if (page < 0 || page >= qsizetype(m_tops.size()))
        return {};
    const QSize size = pixelSize(page);
    const int width = std::max(m_contentWidth, viewport()->width());
    // A page narrower than the view or the widest page is centred: a 600 px page in an 800 px view
    // starts 100 px in.
    const int left = (width - size.width()) / 2 - horizontalScrollBar()->value();
    return QRect(QPoint(left, m_tops[page] - verticalScrollBar()->value()), size);
}

void PreviewPageView::reveal(qsizetype page, const QRectF &area)
{
    if (page < 0 || page >= qsizetype(m_tops.size()))
        return;
    const QRect rect = pageRect(page);
    // area is in page units, so it is scaled like the page before it is placed on it.
    const QRectF scaled(area.topLeft() * scale(), area.size() * scale());
    const QRect target = scaled.toAlignedRect().translated(rect.topLeft());
    m_navigating = true;
    if (target.top() < 0 || target.bottom() > viewport()->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + target.top() - viewport()->height() / 3);
    if (target.left() < 0 || target.right() > viewport()->width())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + target.left() - gap);
    m_navigating = false;
    setCurrentPage(page);
}

void PreviewPageView::setZoom(double zoom)
{
    m_zoomMode = ZoomMode::Fixed;
    applyZoom(zoom);
}

void PreviewPageView::setZoomMode(ZoomMode mode)
{
    m_zoomMode = mode;
    if (mode != ZoomMode::Fixed)
        applyZoom(fittedZoom(mode));
}

void PreviewPageView::zoomIn()
{
    // The small offset skips the step the zoom already sits on: from 1.0, zoomIn goes to 1.25, and
    // past the last step it goes to maximumZoom.
    const auto step = std::upper_bound(zoomSteps.begin(), zoomSteps.end(), m_zoom + 1e-6);
    setZoom(step == zoomSteps.end() ? maximumZoom : *step);
}

void PreviewPageView::zoomOut()
{
    const auto step = std::lower_bound(zoomSteps.begin(), zoomSteps.end(), m_zoom - 1e-6);
    // From 1.0, lower_bound finds 1.0 and the step before it, 0.75, is taken. At or below 0.25 the
    // zoom halves, but not below minimumZoom.
    setZoom(step == zoomSteps.begin() ? std::max(minimumZoom, m_zoom / 2.0) : *std::prev(step));
}

void PreviewPageView::setNotice(const QString &text)
{
    m_notice = text;
    viewport()->update();
}

void PreviewPageView::setHighlights(const QList<PreviewMatch> &matches, qsizetype chosen)
{
    m_highlights = matches;
    m_chosenHighlight = chosen;
    viewport()->update();
}

double PreviewPageView::scale() const
{
    // Zoom 1.0 maps one page unit to one pixel on a 96-DPI screen, and the scale follows the
    // screen's logical DPI.
    return m_zoom * logicalDpiX() / 96.0;
}

QSize PreviewPageView::pixelSize(qsizetype page) const
{
    const QSizeF size = m_report->pages.at(page).size * scale();
    // At least one pixel each way, so every page keeps a place in the column.
    return QSize(std::max(1, int(std::lround(size.width()))), std::max(1, int(std::lround(size.height()))));
}

// The fitted zoom is taken from the current page, so a report mixing paper
// sizes fits the page being read.
double PreviewPageView::fittedZoom(ZoomMode mode) const
{
    if (pageCount() == 0)
        return m_zoom;
    // The current page is clamped, because it may lie past the last page.
    const QSizeF page = m_report->pages.at(std::min(m_currentPage, pageCount() - 1)).size * (logicalDpiX() / 96.0);
    if (page.isEmpty())
        return m_zoom;
    // For example, an 836 px wide view and an 800 px page at 96 DPI give (836 - 36) / 800 = 1.0.
    const double byWidth = (viewport()->width() - 2.0 * gap) / page.width();
    const double byHeight = (viewport()->height() - 2.0 * gap) / page.height();
    return mode == ZoomMode::WholePage ? std::min(byWidth, byHeight) : byWidth;
}

// Keeps the spot being read in place: the same point of the current page
// stays at the top of the view.
void PreviewPageView::applyZoom(double zoom)
{
    zoom = std::clamp(zoom, minimumZoom, maximumZoom);
    const qsizetype page = m_currentPage;
    const bool hasPage = page < qsizetype(m_tops.size());
    // The offset into the current page is kept in page units: 100 px below a page's top at scale 1
    // becomes 200 px below it at scale 2.
    const double intoPage = hasPage ? (verticalScrollBar()->value() - m_tops[page]) / scale() : 0.0;
    const bool changed = std::abs(zoom - m_zoom) > 1e-9;
    m_zoom = zoom;
    relayout();
    if (hasPage) {
        // The flag keeps followScrolling from moving away from the page the zoom is anchored on.
        m_navigating = true;
        verticalScrollBar()->setValue(m_tops[page] + int(std::lround(intoPage * scale())));
        m_navigating = false;
    }
    viewport()->update();
    if (changed)
        emit zoomChanged(m_zoom);
}

void PreviewPageView::relayout(qsizetype from)
{
    const qsizetype count = pageCount();
    // Pages before from keep their tops, and the layout continues from the old content height and
    // widest page, so from cannot exceed the number of pages laid out before.
    from = std::clamp<qsizetype>(from, 0, qsizetype(m_tops.size()));
    m_tops.resize(size_t(count));
    int top = from == 0 ? gap : m_contentHeight;
    int widest = from == 0 ? 0 : m_contentWidth - 2 * gap;
    for (qsizetype i = from; i < count; ++i) {
        const QSize size = pixelSize(i);
        m_tops[size_t(i)] = top;
        top += size.height() + gap;
        widest = std::max(widest, size.width());
    }
    m_contentWidth = widest + 2 * gap;
    m_contentHeight = top;
    const QSize view = viewport()->size();
    // Each range ends where the content's far edge meets the view's edge, and never goes below 0.
    horizontalScrollBar()->setRange(0, std::max(0, m_contentWidth - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, m_contentHeight - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

qsizetype PreviewPageView::firstPageBelow(int contentY) const
{
    // The first page whose bottom lies below contentY.
    const auto after = std::upper_bound(m_tops.begin(), m_tops.end(), contentY);
    // upper_bound finds the first page starting after contentY, so the page before it is the last
    // one starting at or before contentY.
    qsizetype page = std::max<qsizetype>(0, (after - m_tops.begin()) - 1);
    // In the gap under that page, contentY belongs to the next page: with tops 18 and 1136 and a
    // 1100 px first page, y 1125 falls on page 1.
    if (page < qsizetype(m_tops.size()) && m_tops[page] + pixelSize(page).height() < contentY)
        ++page;
    return page;
}

// The current page is the one taking up most of the view.
void PreviewPageView::followScrolling()
{
    if (m_navigating || m_tops.empty())
        return;
    const int top = verticalScrollBar()->value();
    const int bottom = top + viewport()->height();
    qsizetype best = m_currentPage;
    // With no page in range the current page is kept; on a tie the earlier page wins, because the
    // comparison is strict.
    int bestHeight = -1;
    for (qsizetype page = firstPageBelow(top); page < qsizetype(m_tops.size()) && m_tops[page] < bottom; ++page) {
        const int visible = std::min(bottom, m_tops[page] + pixelSize(page).height()) - std::max(top, m_tops[page]);
        if (visible > bestHeight) {
            bestHeight = visible;
            best = page;
        }
    }
    setCurrentPage(best);
}

void PreviewPageView::setCurrentPage(qsizetype page)
{
    if (page == m_currentPage)
        return;
    m_currentPage = page;
    emit currentPageChanged(page);
}

void PreviewPageView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect exposed = event->rect();
    painter.fillRect(exposed, background);
    // With no pages laid out, the notice card is the only content.
    if (m_tops.empty()) {
        paintNotice(painter);
        return;
    }
    const int top = verticalScrollBar()->value() + exposed.top();
    const int bottom = verticalScrollBar()->value() + exposed.bottom();
    bool painted = false;
    // Starting shadowDepth higher repaints a page whose shadow alone reaches into the exposed
    // area.
    for (qsizetype page = firstPageBelow(top - shadowDepth); page < qsizetype(m_tops.size()) && m_tops[page] <= bottom;
         ++page) {
        const QRect rect = pageRect(page);
        // The shadow is included, so a strip that shows only the shadow is still drawn.
        if (!rect.adjusted(0, 0, shadowDepth, shadowDepth).intersects(exposed))
            continue;
        paintPage(painter, page, rect, exposed);
        painted = true;
    }
    // Sent once per report, because setReport clears the flag.
    if (painted && !m_firstPagePainted) {
        m_firstPagePainted = true;
        emit firstPagePainted();
    }
}

void PreviewPageView::paintPage(QPainter &painter, qsizetype page, const QRect &rect, const QRect &exposed)
{
    painter.setPen(Qt::NoPen);
    // Two shadows lie under the white page: a soft one shadowDepth away and a darker one 1 px
    // away.
    painter.fillRect(rect.translated(shadowDepth, shadowDepth), QColor(0, 0, 0, 38));
    painter.fillRect(rect.translated(1, 1), QColor(0, 0, 0, 50));
    painter.fillRect(rect, Qt::white);
    const QRect inside = rect.intersected(exposed);
    if (inside.isEmpty())
        return;
    painter.save();
    // Clipping to the exposed part keeps the page painter and the highlights inside the repainted
    // area; translating lets them draw in page coordinates.
    painter.setClipRect(inside);
    painter.translate(rect.topLeft());
    PreparedPagePainter::paint(painter, m_report->pages.at(page), scale());
    paintHighlights(painter, page);
    painter.restore();
}

// Multiplying keeps the text black under the marker.
void PreviewPageView::paintHighlights(QPainter &painter, qsizetype page)
{
    painter.save();
    painter.scale(scale(), scale());
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    const QList<PreparedText> &texts = m_report->pages.at(page).texts;
    for (qsizetype i = 0; i < m_highlights.size(); ++i) {
        const PreviewMatch &match = m_highlights.at(i);
        // Matches for other pages, or for texts the page no longer holds, are skipped.
        if (match.page != page || match.text >= texts.size())
            continue;
        const PreparedText &text = texts.at(match.text);
        const bool chosen = i == m_chosenHighlight;
        // A text cut by its clip is marked only where it prints.
        const QRectF box = text.clip.isNull() ? text.rect.toRectF() : text.rect.toRectF().intersected(text.clip);
        // The chosen match is orange and the others are yellow.
        painter.fillRect(box, chosen ? QColor(0xff, 0xa8, 0x3a) : QColor(0xff, 0xee, 0x70));
    }
    painter.restore();
}

void PreviewPageView::paintNotice(QPainter &painter)
{
    if (m_notice.isEmpty())
        return;
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 1.15);
    painter.setFont(font);
    const int width = std::min(560, viewport()->width() - 2 * gap);
    // The text wraps to the card's inner width, which is the card less 24 px padding on each side;
    // the 1000 px height only bounds the measurement.
    QRect box = painter.fontMetrics().boundingRect(QRect(0, 0, width - 48, 1000), Qt::TextWordWrap, m_notice);
    box.adjust(-24, -20, 24, 20);
    box.moveCenter(viewport()->rect().center());
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(box, 8, 8);
    // A faint copy 2 px lower serves as the card's shadow.
    painter.fillPath(card.translated(0, 2), QColor(0, 0, 0, 30));
    painter.fillPath(card, Qt::white);
    painter.setPen(QColor(0x3c, 0x41, 0x48));
    painter.drawText(box.adjusted(24, 20, -24, -20), Qt::AlignCenter | Qt::TextWordWrap, m_notice);
}

void PreviewPageView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A fitted zoom follows the new size; a fixed zoom keeps its scale, and relayout only updates
    // the centring and the scroll ranges.
    if (m_zoomMode != ZoomMode::Fixed)
        applyZoom(fittedZoom(m_zoomMode));
    else
        relayout();
}

// The wheel turns pages when a whole page is in view, scrolls otherwise, and
// zooms with Ctrl held.
void PreviewPageView::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (event->modifiers() & Qt::ControlModifier) {
        if (delta > 0)
            zoomIn();
        else if (delta < 0)
            zoomOut();
        event->accept();
        return;
    }
    if (m_zoomMode != ZoomMode::WholePage) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // Deltas add up until a full notch of 120: three 40-unit steps from a fine wheel turn one
    // page, and the remainder carries over.
    m_wheelSteps += delta;
    // A positive delta goes back a page. Division truncates towards zero, so -130 turns one page
    // forward and keeps -10.
    const int pages = m_wheelSteps / QWheelEvent::DefaultDeltasPerStep;
    m_wheelSteps -= pages * QWheelEvent::DefaultDeltasPerStep;
    if (pages != 0)
        goToPage(m_currentPage - pages);
    event->accept();
}

void PreviewPageView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageUp:
        // These keys move by whole pages, and goToPage clamps at either end.
        goToPage(m_currentPage - 1);
        break;
    case Qt::Key_PageDown:
        goToPage(m_currentPage + 1);
        break;
    case Qt::Key_Home:
        goToPage(0);
        break;
    case Qt::Key_End:
        goToPage(pageCount() - 1);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PreviewPageView::scrollContentsBy(int dx, int dy)
{
    // Moves the pixels already drawn and lets paintEvent fill only the uncovered strip.
    viewport()->scroll(dx, dy);
}
