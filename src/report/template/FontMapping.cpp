/*
 * Maps template font families to installed ones through a fixed table keyed by ReportNameKey, and
 * builds a QFont from a ReportFont.
 */
#include "FontMapping.h"

#include "report/expression/ReportNameKey.h"

#include <QHash>

using namespace Qt::StringLiterals;

QString FontMapping::family(const QString &windowsFamily)
{
    static const QHash<QString, QString> families{
        {ReportNameKey::of(u"Arial"), u"Liberation Sans"_s},
        {ReportNameKey::of(u"Times New Roman"), u"Liberation Serif"_s},
        {ReportNameKey::of(u"Courier New"), u"Liberation Mono"_s},
        {ReportNameKey::of(u"Tahoma"), u"DejaVu Sans"_s},
    };
    // Families not in the table come back as given.
    return families.value(ReportNameKey::of(windowsFamily), windowsFamily);
}

QFont FontMapping::font(const ReportFont &font)
{
    QFont mapped(family(font.family));
    // The size is rounded and held at one pixel or more: a size of 0.4 rounds to 0 and is set as
    // 1.
    mapped.setPixelSize(qMax(1, qRound(font.pixelSize())));
    mapped.setBold(font.has(ReportFont::Bold));
    mapped.setItalic(font.has(ReportFont::Italic));
    mapped.setUnderline(font.has(ReportFont::Underline));
    mapped.setStrikeOut(font.has(ReportFont::StrikeOut));
    return mapped;
}
