#pragma once

#include "PreviewMatch.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QString>

#include <vector>

struct PreparedReport;

// The pages of a prepared report one below the other, white on grey with a
// shadow. Only the pages in sight are painted, so a report of thousands of
// pages scrolls as lightly as one of a single page, and pages may be added
// while the report is still being prepared. Zoom 1.0 shows a page at its
// real size on the screen.
class PreviewPageView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum class ZoomMode { Fixed, PageWidth, WholePage };

    static constexpr double minimumZoom = 0.05;
    static constexpr double maximumZoom = 8.0;

    explicit PreviewPageView(QWidget *parent = nullptr);

    // The report is not owned; after it gained pages call pagesChanged().
    // Setting a report starts over at its first page.
    void setReport(const PreparedReport *report);
    void pagesChanged();

    qsizetype pageCount() const;
    qsizetype currentPage() const { return m_currentPage; } // 0-based
    void goToPage(qsizetype page);
    // The page's place in the viewport; empty for a page that is not there.
    QRect pageRect(qsizetype page) const;
    // Scrolls just enough to bring `area` (report units) of the page into
    // sight, and makes that page the current one.
    void reveal(qsizetype page, const QRectF &area);

    double zoom() const { return m_zoom; }
    ZoomMode zoomMode() const { return m_zoomMode; }
    void setZoom(double zoom);
    void setZoomMode(ZoomMode mode);
    void zoomIn();
    void zoomOut();

    // Shown in place of pages while there are none.
    void setNotice(const QString &text);
    QString notice() const { return m_notice; }

    void setHighlights(const QList<PreviewMatch> &matches, qsizetype chosen);

signals:
    void currentPageChanged(qsizetype page);
    void zoomChanged(double zoom);
    // Once per report, when its first page has been painted.
    void firstPagePainted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double scale() const;
    QSize pixelSize(qsizetype page) const;
    double fittedZoom(ZoomMode mode) const;
    void applyZoom(double zoom);
    // Lays out the pages from `from` on below those before it.
    void relayout(qsizetype from = 0);
    qsizetype firstPageBelow(int contentY) const;
    void followScrolling();
    void setCurrentPage(qsizetype page);
    void paintPage(QPainter &painter, qsizetype page, const QRect &rect, const QRect &exposed);
    void paintHighlights(QPainter &painter, qsizetype page);
    void paintNotice(QPainter &painter);

    const PreparedReport *m_report = nullptr;
    std::vector<int> m_tops; // each page's top in content pixels
    int m_contentWidth = 0;
    int m_contentHeight = 0;
    double m_zoom = 1.0;
    ZoomMode m_zoomMode = ZoomMode::Fixed;
    qsizetype m_currentPage = 0;
    bool m_navigating = false;
    bool m_firstPagePainted = false;
    int m_wheelSteps = 0;
    QString m_notice;
    QList<PreviewMatch> m_highlights;
    qsizetype m_chosenHighlight = -1;
};
