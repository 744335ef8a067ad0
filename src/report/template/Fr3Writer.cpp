/*
 * Serialises a template through Fr3ReportCodec and XmlTreeWriter. Saving goes through QSaveFile,
 * so the target is only replaced when commit succeeds.
 */
#include "Fr3Writer.h"

#include "Fr3ReportCodec.h"
#include "TemplateError.h"
#include "XmlTreeWriter.h"

#include <QSaveFile>

using namespace Qt::StringLiterals;

QByteArray Fr3Writer::toBytes(const ReportTemplate &report)
{
    return XmlTreeWriter::write(Fr3ReportCodec::write(report));
}

void Fr3Writer::save(const ReportTemplate &report, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw TemplateError(path, 0, u"şablon yazılamadı: %1"_s.arg(file.errorString()));
    // The result of write is not checked here. QSaveFile then fails the commit, which throws
    // below.
    file.write(toBytes(report));
    if (!file.commit())
        throw TemplateError(path, 0, u"şablon yazılamadı: %1"_s.arg(file.errorString()));
}
