#pragma once

#include "ui/verticalgrid/EditorKind.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// One row of a vertical grid as its owner describes it: a category header, a
// caption-only parent of further rows, or a row that shows and edits one value
// (a dataset field, or a key of the grid's own values when it is unbound).
struct VerticalGridRow
{
    enum class Kind { Category, Parent, Editor };

    Kind kind = Kind::Editor;
    QString caption;
    QString key;                 // field name or unbound key; empty for categories and parents
    EditorKind editor = EditorKind::Text;
    QString editMask;            // MaskedText: edit mask such as "!\(999\)000-0000;1;_"
    QStringList items;           // MruCombo: the list offered at first
    QString displayFormat;       // Integer, Amount: NumberFormat pattern of the shown value
    int decimals = 2;            // Amount of an unbound grid (a bound one takes the field's scale)
    int maxLength = 0;           // text kinds; 0 = the field's declared length, or no limit
    bool zeroWhenEmpty = false;  // Integer, Amount: an empty entry counts as 0
    bool hidden = false;
    bool readOnly = false;       // shown, never focused nor edited
    bool collapsed = false;      // Parent: shown closed
    QColor captionColor;         // invalid: the usual caption colour
    QString toolTip;
    QList<VerticalGridRow> children; // Parent only

    static VerticalGridRow category(const QString &caption)
    {
        VerticalGridRow row;
        row.kind = Kind::Category;
        row.caption = caption;
        return row;
    }

    static VerticalGridRow parent(const QString &caption, QList<VerticalGridRow> children, bool collapsed = false)
    {
        VerticalGridRow row;
        row.kind = Kind::Parent;
        row.caption = caption;
        row.children = std::move(children);
        row.collapsed = collapsed;
        return row;
    }

    static VerticalGridRow field(const QString &caption, const QString &key, EditorKind editor = EditorKind::Text)
    {
        VerticalGridRow row;
        row.caption = caption;
        row.key = key;
        row.editor = editor;
        return row;
    }

    // Builder steps, so a whole panel reads as one list.
    VerticalGridRow withMask(const QString &mask) const { auto r = *this; r.editMask = mask; return r; }
    VerticalGridRow withItems(const QStringList &list) const { auto r = *this; r.items = list; return r; }
    VerticalGridRow withFormat(const QString &pattern) const { auto r = *this; r.displayFormat = pattern; return r; }
    VerticalGridRow withToolTip(const QString &tip) const { auto r = *this; r.toolTip = tip; return r; }
    VerticalGridRow withCaptionColor(const QColor &color) const { auto r = *this; r.captionColor = color; return r; }
    VerticalGridRow withMaxLength(int length) const { auto r = *this; r.maxLength = length; return r; }
    VerticalGridRow withDecimals(int count) const { auto r = *this; r.decimals = count; return r; }
    VerticalGridRow zeroIfEmpty() const { auto r = *this; r.zeroWhenEmpty = true; return r; }
    VerticalGridRow asHidden() const { auto r = *this; r.hidden = true; return r; }
    VerticalGridRow asReadOnly() const { auto r = *this; r.readOnly = true; return r; }
};
