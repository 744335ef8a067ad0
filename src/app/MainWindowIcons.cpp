#include "MainWindowIcons.h"

#include <QApplication>
#include <QDir>

using namespace Qt::StringLiterals;

QIcon MainWindowIcons::icon(const QStringList &themeNames, QStyle::StandardPixmap fallback)
{
    chooseFallbackTheme();
    for (const QString &name : themeNames) {
        const QIcon themed = QIcon::fromTheme(name);
        if (!themed.isNull())
            return themed;
    }
    return QApplication::style()->standardIcon(fallback);
}

QIcon MainWindowIcons::iconOf(const PictureTable &table, const QString &caption)
{
    const Picture picture = table.value(caption);
    return icon(picture.themeNames, picture.fallback);
}

void MainWindowIcons::chooseFallbackTheme()
{
    static bool chosen = false;
    if (chosen)
        return;
    chosen = true;
    if (!QIcon::themeName().isEmpty() && QIcon::themeName() != u"hicolor")
        return;
    for (const QString &theme : {u"breeze"_s, u"Adwaita"_s}) {
        for (const QString &folder : QIcon::themeSearchPaths()) {
            if (QDir(folder).exists(theme + u"/index.theme"_s)) {
                QIcon::setFallbackThemeName(theme);
                return;
            }
        }
    }
}
