#pragma once

#include "report/template/ReportObject.h"

class QPainter;

// Draws an object the way it prints, in report units with its box at the
// origin: memo text as written (expressions in their brackets) in its font,
// fill, frame lines, lines, shapes and pictures. Memos without a frame get a
// faint outline so that they can be found on the page.
class ObjectPainter
{
public:
    static void paint(QPainter &painter, const ReportObject &object);

private:
    static void paintBox(QPainter &painter, const ReportObject &object, const QRectF &box);
    static void paintText(QPainter &painter, const ReportObject &object, const QRectF &box);
    static void paintPicture(QPainter &painter, const ReportObject &object, const QRectF &box);
    static void paintOutline(QPainter &painter, const QRectF &box);
};
