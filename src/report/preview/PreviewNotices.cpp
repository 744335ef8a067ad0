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
    for (qsizetype i = 0; i < parts.size() && i < listedSkippedParts; ++i)
        lines.append(u"•  "_s + parts.at(i).description);
    if (parts.size() > listedSkippedParts)
        lines.append(u"…  ve %1 bölüm daha."_s.arg(parts.size() - listedSkippedParts));
    return lines.join(u'\n');
}

QString PreviewNotices::emptyReport(const QString &templateFile)
{
    if (!templateFile.isEmpty() && !QFileInfo::exists(templateFile))
        return u"Şablon dosyası bulunamadı: %1"_s.arg(QDir::toNativeSeparators(templateFile));
    return u"Raporda yazdırılacak sayfa yok."_s;
}
