/*
 * Builds the Turkish notice texts the preview shows. Each list has a heading line, at most
 * listedSkippedParts or listedOverflows entries one per line, and a closing line that counts the
 * rest.
 */
#include "PreviewNotices.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

QString PreviewNotices::skippedParts(const QList<SkippedPart> &parts)
{
    if (parts.isEmpty())
        return {};
    QStringList lines{u"Şablonun bazı bölümleri çalıştırılmıyor ve çizilmiyor; raporun geri kalanı yazdırılır:"_s};
    // With nine parts, the text is the heading, six bullet lines and one line for the remaining
    // three.
    for (qsizetype i = 0; i < parts.size() && i < listedSkippedParts; ++i)
        lines.append(u"•  "_s + parts.at(i).description);
    if (parts.size() > listedSkippedParts)
        lines.append(u"…  ve %1 bölüm daha."_s.arg(parts.size() - listedSkippedParts));
    return lines.join(u'\n');
}

QString PreviewNotices::overflows(const QList<TextOverflow> &overflows)
{
    if (overflows.isEmpty())
        return {};
    QStringList lines{u"Bazı metinler kutularına sığmıyor ve kesik yazdırılır; şablonda kutuyu büyütün ya da "
                      "yazıyı küçültün:"_s};
    for (qsizetype i = 0; i < overflows.size() && i < listedOverflows; ++i)
        lines.append(u"•  "_s + overflows.at(i).description());
    if (overflows.size() > listedOverflows)
        lines.append(u"…  ve %1 metin daha."_s.arg(overflows.size() - listedOverflows));
    return lines.join(u'\n');
}

QString PreviewNotices::emptyReport(const QString &templateFile)
{
    // An empty file name skips the existence check and gives the no-pages text; the missing-file
    // text shows the path with the platform's separators.
    if (!templateFile.isEmpty() && !QFileInfo::exists(templateFile))
        return u"Şablon dosyası bulunamadı: %1"_s.arg(QDir::toNativeSeparators(templateFile));
    return u"Raporda yazdırılacak sayfa yok."_s;
}
