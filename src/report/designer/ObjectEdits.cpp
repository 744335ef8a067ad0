/*
 * Carries out the designer's edits on report objects, finding each object by name across all bands
 * of a page. New objects start in `create` with a default size and no name. `freeSpot` suggests
 * where one goes, and `add` gives it a fresh name through `DesignNames` and appends it to a band
 * by name. `paste` runs copies through `add` after shifting them, so every pasted object is
 * renamed too. `move`, `resize` and `setGeometry` change geometry in place, with the last two
 * passing through `keptShape`; `remove` and `copies` match names in every band of the page.
 */
#include "ObjectEdits.h"

#include "DesignNames.h"

#include "report/template/ReportUnits.h"

using namespace Qt::StringLiterals;

namespace {

// Gives the prefix that `DesignNames::unique` builds a fresh name from; each kind has its own
// case, and the empty fallback only runs for a value outside the enum.
QString namePrefix(ReportObjectKind kind)
{
    switch (kind) {
    case ReportObjectKind::Memo: return u"Memo"_s;
    case ReportObjectKind::SystemMemo: return u"SysMemo"_s;
    case ReportObjectKind::Line: return u"Line"_s;
    case ReportObjectKind::Shape: return u"Shape"_s;
    case ReportObjectKind::Picture: return u"Picture"_s;
    }
    return {};
}

ReportBand *findBand(ReportPage &page, const QString &name)
{
    // Returns the first band with that name, or null when no band matches.
    for (ReportBand &band : page.bands) {
        if (band.name == name)
            return &band;
    }
    return nullptr;
}

// A line's box may run right to left or bottom to top (a diagonal the other
// way); every other object keeps a box of positive size.
QRectF keptShape(const ReportObject &object, const QRectF &geometry)
{
    // A line is drawn from its top left corner to top left plus size, so a negative width or
    // height is kept as it is; it selects the other diagonal.
    if (object.kind == ReportObjectKind::Line)
        return geometry;
    // `normalized()` turns a negative size around the other edge: x 0 with width -5 becomes x -5
    // with width 5. The size is then held to at least one unit on each side.
    QRectF box = geometry.normalized();
    box.setWidth(qMax(box.width(), 1.0));
    box.setHeight(qMax(box.height(), 1.0));
    return box;
}

} // namespace

ReportObject *ObjectEdits::find(ReportPage &page, const QString &name)
{
    // Returns the first match in band order; with unique names that is the only one.
    for (ReportBand &band : page.bands) {
        for (ReportObject &object : band.objects) {
            if (object.name == name)
                return &object;
        }
    }
    return nullptr;
}

const ReportObject *ObjectEdits::find(const ReportPage &page, const QString &name)
{
    // Reuses the non-const search and hands the result back as a const pointer.
    return find(const_cast<ReportPage &>(page), name);
}

const ReportBand *ObjectEdits::bandOf(const ReportPage &page, const QString &objectName)
{
    // Same search as `find`, but returns the band that holds the object.
    for (const ReportBand &band : page.bands) {
        for (const ReportObject &object : band.objects) {
            if (object.name == objectName)
                return &band;
        }
    }
    return nullptr;
}

ReportObject ObjectEdits::create(ReportObjectKind kind)
{
    ReportObject object;
    object.kind = kind;
    const double centimetre = ReportUnits::perCentimetre;
    switch (kind) {
    case ReportObjectKind::Memo:
    case ReportObjectKind::SystemMemo:
        // Memos start 4 cm wide and half a centimetre high, at the band's top left.
        object.geometry = QRectF(0, 0, 4 * centimetre, 0.5 * centimetre);
        break;
    case ReportObjectKind::Line:
        object.geometry = QRectF(0, 0, 4 * centimetre, 0);
        break;
    case ReportObjectKind::Shape:
        object.geometry = QRectF(0, 0, 4 * centimetre, 1 * centimetre);
        // A shape gets all four frame lines so that it prints as a rectangle; without lines the
        // painter only shows a dotted outline.
        object.frame.lines = ReportFrame::Left | ReportFrame::Right | ReportFrame::Top | ReportFrame::Bottom;
        break;
    case ReportObjectKind::Picture:
        object.geometry = QRectF(0, 0, 2 * centimetre, 2 * centimetre);
        break;
    }
    return object;
}

QPointF ObjectEdits::freeSpot(const ReportBand &band, QSizeF size, double bandWidth)
{
    // Starting at zero means an empty band gives (0, 0) whenever the size fits the band width.
    double right = 0;
    double bottom = 0;
    for (const ReportObject &object : band.objects) {
        const QRectF box = object.geometry.normalized();
        right = qMax(right, box.right());
        bottom = qMax(bottom, box.bottom());
    }
    // Example: objects reaching x 300, new width 100, band width 350 gives 400 > 350, so the
    // object goes to the left edge below the lowest object.
    if (right + size.width() <= bandWidth)
        return QPointF(right, 0);
    return QPointF(0, bottom);
}

QString ObjectEdits::add(ReportTemplate &report, int pageIndex, const QString &bandName, ReportObject object)
{
    // The name is reserved before the band is looked up.
    object.name = DesignNames::unique(report, namePrefix(object.kind));
    ReportBand *band = findBand(report.pages[pageIndex], bandName);
    // An unknown band name adds nothing and returns an empty name.
    if (!band)
        return {};
    band->objects.append(object);
    return object.name;
}

QStringList ObjectEdits::paste(ReportTemplate &report, int pageIndex, const QString &bandName,
                               const QList<ReportObject> &objects, double offset)
{
    QStringList names;
    // Each object is taken by value, so the caller's list keeps its geometry; the same offset is
    // added to both x and y.
    for (ReportObject object : objects) {
        object.geometry.translate(offset, offset);
        const QString name = add(report, pageIndex, bandName, object);
        // Only objects that actually went into the band are reported.
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

void ObjectEdits::move(ReportPage &page, const QStringList &names, QPointF delta)
{
    for (const QString &name : names) {
        // Names not found on the page are skipped.
        if (ReportObject *object = find(page, name))
            object->geometry.translate(delta);
    }
}

void ObjectEdits::resize(ReportPage &page, const QStringList &names, QSizeF delta)
{
    for (const QString &name : names) {
        if (ReportObject *object = find(page, name)) {
            QRectF box = object->geometry;
            // Adding the delta to the size keeps the top left corner fixed.
            box.setSize(box.size() + delta);
            object->geometry = keptShape(*object, box);
        }
    }
}

void ObjectEdits::setGeometry(ReportPage &page, const QString &name, const QRectF &geometry)
{
    if (ReportObject *object = find(page, name))
        object->geometry = keptShape(*object, geometry);
}

void ObjectEdits::remove(ReportPage &page, const QStringList &names)
{
    for (ReportBand &band : page.bands) {
        // Objects are removed from every band whose name is listed; names not found are ignored.
        band.objects.removeIf([&](const ReportObject &object) { return names.contains(object.name); });
    }
}

QList<ReportObject> ObjectEdits::copies(const ReportPage &page, const QStringList &names)
{
    // Copies come back in band and object order, not in the order of `names`.
    QList<ReportObject> found;
    for (const ReportBand &band : page.bands) {
        for (const ReportObject &object : band.objects) {
            if (names.contains(object.name))
                found.append(object);
        }
    }
    return found;
}
