#pragma once

#include <QIcon>
#include <QStringList>

// Pictures from the desktop's icon theme. Where the desktop names no theme
// (a bare window manager, the offscreen platform), an installed theme of the
// usual families (breeze, Adwaita) is chosen for the whole program, so the
// windows still show real pictures.
namespace ThemeIcons {

// The first of `names` the theme has; a null icon when it has none of them.
QIcon themed(const QStringList &names);

} // namespace ThemeIcons
