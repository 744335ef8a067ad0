#pragma once

#include "report/template/ReportObject.h"

#include <QIcon>

// Pictures of the designer's object buttons: the desktop theme's where it
// has one (ThemeIcons), drawn here for the objects no theme pictures (a line,
// a rectangle).
namespace DesignerIcons {

QIcon object(ReportObjectKind kind);

} // namespace DesignerIcons
