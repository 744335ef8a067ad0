#pragma once

#include "report/ReportObject.h"

#include <QIcon>
#include <QStringList>

// Pictures for the designer's buttons: the desktop theme's where it has one,
// drawn here for the objects no theme pictures (a line, a rectangle).
namespace DesignerIcons {

QIcon themed(const QStringList &names);
QIcon object(ReportObjectKind kind);

} // namespace DesignerIcons
