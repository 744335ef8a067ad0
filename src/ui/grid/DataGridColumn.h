#pragma once

#include "ui/DatasetColumn.h"

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QVariant>

// One column of a DataGrid: what it shows (a DatasetColumn) and where. The
// fixed left and right bands stay in view while the middle band scrolls
// sideways. A hidden column stays in the model (footers, sorting and
// searching can still use it) but is shown in no band.
//
// A column shows its value as text unless it is of another kind:
// - CheckBox: a check box ticked when the value is `checkedText` and clear
//   for anything else (another text, empty, NULL). It is the one cell the
//   user can change: a click or Space writes `checkedText` or
//   `uncheckedText` into the row and posts it at once.
// - Picture: only a picture, `pictures` looked up by the cell's value as
//   text (an integer 0 reads "0"); with no field, `picture` on every row.
// - Memo: a long text shown by its first line; the whole text opens in a
//   pop-up from the cell's button, F4 or Alt+Down.
// Build them with checkBox(), pictureByValue(), constantPicture() and memo().
struct DataGridColumn
{
    enum class Band { Left, Middle, Right };
    enum class Kind { Text, CheckBox, Picture, Memo };

    DatasetColumn column;
    Band band = Band::Middle;
    bool hidden = false;
    int width = 100;
    bool filterable = true; // whether the filter row offers an entry under it
    QColor textColor;       // invalid: the palette's text colour
    Kind kind = Kind::Text;
    QString checkedText = QStringLiteral("True");
    QString uncheckedText = QStringLiteral("False");
    QHash<QString, QIcon> pictures{};
    QIcon picture{};

    static DataGridColumn checkBox(const QString &caption, const QString &field, Band band, int width = 50)
    {
        DataGridColumn made{{caption, field, {}}, band, false, width, false, {}};
        made.kind = Kind::CheckBox;
        return made;
    }

    static DataGridColumn pictureByValue(const QString &caption, const QString &field,
                                         QHash<QString, QIcon> pictures, Band band, int width = 26)
    {
        DataGridColumn made{{caption, field, {}}, band, false, width, false, {}};
        made.kind = Kind::Picture;
        made.pictures = std::move(pictures);
        return made;
    }

    static DataGridColumn constantPicture(QIcon picture, Band band, int width = 26)
    {
        DataGridColumn made{{QString(), QString(), {}}, band, false, width, false, {}};
        made.kind = Kind::Picture;
        made.picture = std::move(picture);
        return made;
    }

    static DataGridColumn memo(const QString &caption, const QString &field, Band band, int width = 100)
    {
        DataGridColumn made{{caption, field, {}}, band, false, width, true, {}};
        made.kind = Kind::Memo;
        return made;
    }

    // The picture a Picture column shows for a cell holding `value`.
    QIcon pictureFor(const QVariant &value) const
    {
        return column.field.isEmpty() ? picture : pictures.value(value.toString());
    }
};
