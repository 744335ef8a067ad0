#include "PreviewIcons.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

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

// Without a desktop session Qt knows no theme, and on some platforms not
// even where themes are installed; an installed one is better than none.
void chooseTheme()
{
    static const bool chosen = [] {
        if (!QIcon::themeName().isEmpty() && QIcon::themeName() != u"hicolor")
            return true;
        QString theme = installedTheme();
        if (theme.isEmpty()) {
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

QIcon PreviewIcons::icon(const QStringList &themeNames, QStyle::StandardPixmap fallback)
{
    chooseTheme();
    // The one-colour form first: some themes (Adwaita) have most actions
    // only in it, and a row mixing both looks untidy.
    for (const QString &name : themeNames) {
        for (const QString &variant : {QString(name + u"-symbolic"_s), name}) {
            const QIcon themed = QIcon::fromTheme(variant);
            if (!themed.isNull())
                return themed;
        }
    }
    return fallback == QStyle::SP_CustomBase ? QIcon() : QApplication::style()->standardIcon(fallback);
}
