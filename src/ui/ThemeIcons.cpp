/*
 * Gives themed icons and, on first use, picks a theme when none is set. It prefers breeze, then
 * Adwaita, among the icon search paths. When neither is found, it adds the platform's generic
 * "icons" data folders to the search paths and looks again. The choice is made once per process by
 * a static initialiser, so every later call of themed only looks names up.
 */
#include "ThemeIcons.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// breeze is tried in every folder before Adwaita is tried anywhere; a theme counts as installed
// when its folder holds index.theme.
QString installedTheme()
{
    for (const QString &theme : {u"breeze"_s, u"Adwaita"_s}) {
        for (const QString &folder : QIcon::themeSearchPaths()) {
            if (QDir(folder).exists(theme + u"/index.theme"_s))
                return theme;
        }
    }
    return {};
}

void chooseInstalledTheme()
{
    // A static initialised by a lambda runs once, on the first call; later calls skip it.
    static const bool chosen = [] {
        // A theme named by the desktop is kept; hicolor alone is treated as no theme.
        if (!QIcon::themeName().isEmpty() && QIcon::themeName() != u"hicolor")
            return true;
        QString theme = installedTheme();
        if (theme.isEmpty()) {
            // Some platforms do not even say where themes are installed.
            QIcon::setThemeSearchPaths(QIcon::themeSearchPaths()
                                       + QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, u"icons"_s,
                                                                   QStandardPaths::LocateDirectory));
            theme = installedTheme();
        }
        // A fallback theme alone is not consulted while no theme is set.
        if (!theme.isEmpty())
            QIcon::setThemeName(theme);
        return !theme.isEmpty();
    }();
    Q_UNUSED(chosen);
}

} // namespace

QIcon ThemeIcons::themed(const QStringList &names)
{
    chooseInstalledTheme();
    for (const QString &name : names) {
        // Names are tried in the caller's order; a name missing from the theme gives a null icon,
        // and the next name is tried.
        const QIcon icon = QIcon::fromTheme(name);
        if (!icon.isNull())
            return icon;
    }
    return {};
}
