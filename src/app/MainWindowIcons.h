#pragma once

#include <QIcon>
#include <QStringList>
#include <QStyle>

// The pictures of the main window: the first of `themeNames` the icon theme
// has, else the style's own picture. Where the desktop names no theme (a bare
// window manager, the offscreen platform), an installed theme of the usual
// families stands in, so the toolbar still shows real pictures.
class MainWindowIcons
{
public:
    static QIcon icon(const QStringList &themeNames, QStyle::StandardPixmap fallback);

private:
    static void chooseFallbackTheme();
};
