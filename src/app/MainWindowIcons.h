#pragma once

#include <QHash>
#include <QIcon>
#include <QStringList>
#include <QStyle>

// The pictures of the main window: the first of `themeNames` the icon theme
// has (see ThemeIcons), else the style's own picture.
class MainWindowIcons
{
public:
    // The names a picture goes by in icon themes, and the style's stand-in.
    struct Picture
    {
        QStringList themeNames;
        QStyle::StandardPixmap fallback = QStyle::SP_FileIcon;
    };
    using PictureTable = QHash<QString, Picture>;

    static QIcon icon(const QStringList &themeNames, QStyle::StandardPixmap fallback);
    // The picture `table` gives for `caption`; a plain document for others.
    static QIcon iconOf(const PictureTable &table, const QString &caption);
};
