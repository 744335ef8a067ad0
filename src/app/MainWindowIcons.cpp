/*
 * Picks each main-window icon: the theme's picture when ThemeIcons finds one of the names, else
 * the current style's standard picture.
 */
#include "MainWindowIcons.h"

#include "ui/ThemeIcons.h"

#include <QApplication>

QIcon MainWindowIcons::icon(const QStringList &themeNames, QStyle::StandardPixmap fallback)
{
    const QIcon themed = ThemeIcons::themed(themeNames);
    return themed.isNull() ? QApplication::style()->standardIcon(fallback) : themed;
}

QIcon MainWindowIcons::iconOf(const PictureTable &table, const QString &caption)
{
    const Picture picture = table.value(caption);
    return icon(picture.themeNames, picture.fallback);
}
