#pragma once

#include <QIcon>
#include <QStringList>
#include <QStyle>

// Pictures for the preview's buttons from the desktop's icon theme: the
// first of `themeNames` the theme has, preferring its one-colour "-symbolic"
// form, else the style's own picture.
namespace PreviewIcons {

QIcon icon(const QStringList &themeNames, QStyle::StandardPixmap fallback = QStyle::SP_CustomBase);

} // namespace PreviewIcons
