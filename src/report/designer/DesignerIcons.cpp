#include "DesignerIcons.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace {

// Without a desktop session Qt knows no theme; an installed one is better
// than none.
void chooseFallbackTheme()
{
    static const bool chosen = [] {
        if (!QIcon::themeName().isEmpty() && QIcon::themeName() != u"hicolor")
            return true;
        for (const QString &theme : {u"breeze"_s, u"Adwaita"_s}) {
            for (const QString &folder : QIcon::themeSearchPaths()) {
                if (QDir(folder).exists(theme + u"/index.theme"_s)) {
                    QIcon::setFallbackThemeName(theme);
                    return true;
                }
            }
        }
        return false;
    }();
    Q_UNUSED(chosen);
}

QIcon drawn(ReportObjectKind kind)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x2E, 0x34, 0x40), 2));
    if (kind == ReportObjectKind::Line) {
        painter.drawLine(QPointF(4, 19), QPointF(20, 5));
    } else {
        painter.setBrush(QColor(0xD6, 0xE6, 0xFA));
        painter.drawRect(QRectF(4, 6, 16, 12));
    }
    return QIcon(pixmap);
}

} // namespace

QIcon DesignerIcons::themed(const QStringList &names)
{
    chooseFallbackTheme();
    for (const QString &name : names) {
        const QIcon icon = QIcon::fromTheme(name);
        if (!icon.isNull())
            return icon;
    }
    return {};
}

QIcon DesignerIcons::object(ReportObjectKind kind)
{
    switch (kind) {
    case ReportObjectKind::Memo:
    case ReportObjectKind::SystemMemo: return themed({u"insert-text"_s, u"accessories-text-editor"_s});
    case ReportObjectKind::Picture: return themed({u"insert-image"_s, u"image-x-generic"_s});
    case ReportObjectKind::Line:
    case ReportObjectKind::Shape: break;
    }
    return drawn(kind);
}
