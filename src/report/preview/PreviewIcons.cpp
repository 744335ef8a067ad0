#include "PreviewIcons.h"

#include "ui/ThemeIcons.h"

#include <QApplication>

using namespace Qt::StringLiterals;

QIcon PreviewIcons::icon(const QStringList &themeNames, QStyle::StandardPixmap fallback)
{
    // The one-colour form first: some themes (Adwaita) have most actions
    // only in it, and a row mixing both looks untidy.
    for (const QString &name : themeNames) {
        const QIcon themed = ThemeIcons::themed({name + u"-symbolic"_s, name});
        if (!themed.isNull())
            return themed;
    }
    return fallback == QStyle::SP_CustomBase ? QIcon() : QApplication::style()->standardIcon(fallback);
}
