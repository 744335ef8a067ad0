#pragma once

#include "report/template/ReportColor.h"

#include <QToolButton>

// Shows a colour as a swatch; its menu picks another or, where allowed,
// none at all ("Renksiz", a transparent fill).
class ColorButton : public QToolButton
{
    Q_OBJECT

public:
    explicit ColorButton(bool allowNone, QWidget *parent = nullptr);

    ReportColor color() const { return m_color; }
    void setColor(const ReportColor &color); // shows it, signals nothing

signals:
    void colorPicked(const ReportColor &color);

private:
    void pickColor();
    void pick(const ReportColor &color);

    ReportColor m_color;
};
