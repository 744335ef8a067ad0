#pragma once

#include <QPointF>
#include <QRectF>

// A rectangle kept in single precision: half the room of a QRectF. A long
// report holds one or two for every object it printed, and a float places
// them to a hundredth of a report unit even on the widest paper.
class CompactRectF
{
public:
    constexpr CompactRectF() = default;
    constexpr CompactRectF(const QRectF &rect) // NOLINT: implicit, a drop-in for QRectF fields
        : m_x(float(rect.x()))
        , m_y(float(rect.y()))
        , m_width(float(rect.width()))
        , m_height(float(rect.height()))
    {
    }

    constexpr QRectF toRectF() const { return QRectF(m_x, m_y, m_width, m_height); }
    constexpr operator QRectF() const { return toRectF(); } // NOLINT: read where a QRectF is expected

    constexpr double left() const { return m_x; }
    constexpr double top() const { return m_y; }
    constexpr double width() const { return m_width; }
    constexpr double height() const { return m_height; }
    constexpr double right() const { return double(m_x) + m_width; }
    constexpr double bottom() const { return double(m_y) + m_height; }
    constexpr bool isNull() const { return m_width == 0.0f && m_height == 0.0f; }

    constexpr void translate(const QPointF &offset)
    {
        m_x = float(m_x + offset.x());
        m_y = float(m_y + offset.y());
    }

private:
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_width = 0.0f;
    float m_height = 0.0f;
};
