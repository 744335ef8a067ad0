#pragma once

#include "PreservedXml.h"
#include "ReportColor.h"
#include "ReportFont.h"
#include "ReportFrame.h"
#include "ReportPicture.h"
#include "report/expression/ReportDisplayFormat.h"

#include <QRectF>
#include <QString>

enum class ReportObjectKind { Memo, SystemMemo, Line, Shape, Picture };

enum class HorizontalAlignment : quint8 { Left, Right, Center, Block };
enum class VerticalAlignment : quint8 { Top, Center, Bottom };
enum class StretchMode { DontStretch, ActualHeight, MaxHeight };

// One drawn object of a band. Geometry is relative to the band, in report
// units (ReportUnits). A picture either carries its image or names a blob
// field through dataSetName/dataField; a memo bound the same way prints the
// field when its text is empty.
struct ReportObject
{
    ReportObjectKind kind = ReportObjectKind::Memo;
    QString name;
    QRectF geometry;

    QString text; // lines separated by "\n"
    bool allowExpressions = true;
    ReportFont font;
    bool parentFont = true;
    ReportFrame frame;
    ReportColor fillColor{ReportColor::noneValue};
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    bool wordWrap = true;
    // A word longer than its line breaks inside the word instead of running
    // out of the box (an amount in words is one long word).
    bool wordBreak = false;
    // A text that does not fit its box prints smaller, down to
    // shrinkMinSize pixels, before it is reported as cut.
    bool shrinkToFit = false;
    int shrinkMinSize = 8;
    StretchMode stretchMode = StretchMode::DontStretch;
    ReportDisplayFormat displayFormat;

    QString dataSetName;
    QString dataField;
    ReportPicture picture;
    // How a picture fills its box: scaled to it (keeping its proportions when
    // asked) or at its own size; centred in the box or from its top left.
    bool pictureStretched = true;
    bool keepAspectRatio = true;
    bool pictureCentered = false;

    PreservedXml preserved;

    bool operator==(const ReportObject &) const = default;
};
