#pragma once

class QPainter;
struct PreparedPage;

// Paints a prepared page onto any paint device (image, PDF, printer, preview
// widget) in the order the page promises: rectangle fills and frames,
// pictures, lines, then texts. `scale` is device pixels per report unit, so
// the same page serves a 96 dpi preview and a 1200 dpi PDF. A colour that is
// not valid means "none" and that part is left undrawn; a picture whose
// bytes do not decode is skipped rather than failing the whole page.
class PreparedPagePainter
{
public:
    static void paint(QPainter &painter, const PreparedPage &page, double scale);
};
