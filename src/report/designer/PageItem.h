#pragma once

#include <QGraphicsItem>

struct ReportPage;

// The sheet of paper at its size, with the margins drawn as a thin frame.
class PageItem : public QGraphicsItem
{
public:
    explicit PageItem(const ReportPage &page);

    QRectF paper() const { return m_paper; }
    QRectF printable() const { return m_printable; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QRectF m_paper;
    QRectF m_printable;
};
