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

enum class HorizontalAlignment { Left, Right, Center, Block };
enum class VerticalAlignment { Top, Center, Bottom };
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
    StretchMode stretchMode = StretchMode::DontStretch;
    ReportDisplayFormat displayFormat;

    QString dataSetName;
    QString dataField;
    ReportPicture picture;

    PreservedXml preserved;

    bool operator==(const ReportObject &) const = default;
};
