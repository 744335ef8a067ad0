#pragma once

#include "report/template/ReportTemplate.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

// The edits of a page's objects the designer makes, each on objects named
// (names are unique in a template). Geometry stays relative to the band.
class ObjectEdits
{
public:
    static ReportObject *find(ReportPage &page, const QString &name);
    static const ReportObject *find(const ReportPage &page, const QString &name);
    static const ReportBand *bandOf(const ReportPage &page, const QString &objectName);

    // A new object of the kind at the band's top left corner, sized and styled
    // so that it shows and prints as placed; no name yet.
    static ReportObject create(ReportObjectKind kind);
    // Where a new object of the size goes in the band: right of the objects
    // there, or below them when the row is full.
    static QPointF freeSpot(const ReportBand &band, QSizeF size, double bandWidth);
    // Adds the object to the band under a fresh name and returns the name.
    static QString add(ReportTemplate &report, int pageIndex, const QString &bandName, ReportObject object);
    // Copies of the objects go into the band a step to the right and below,
    // each under a fresh name; returns the new names.
    static QStringList paste(ReportTemplate &report, int pageIndex, const QString &bandName,
                             const QList<ReportObject> &objects, double offset);

    static void move(ReportPage &page, const QStringList &names, QPointF delta);
    static void resize(ReportPage &page, const QStringList &names, QSizeF delta);
    static void setGeometry(ReportPage &page, const QString &name, const QRectF &geometry);
    static void remove(ReportPage &page, const QStringList &names);
    static QList<ReportObject> copies(const ReportPage &page, const QStringList &names);
};
