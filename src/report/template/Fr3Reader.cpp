/*
 * Loads a template from a file or from bytes, resolving ParentReport inheritance before the tree
 * is decoded. resolvedTree parses the XML. For an inheriting root it resolves the parent from the
 * same folder, recursively, and merges this file over it. A chain of absolute paths already
 * visited turns a loop into an error. After decoding, every page is checked for a Child band chain
 * that leads back to itself. Each failure throws TemplateError.
 */
#include "Fr3Reader.h"

#include "ChildChainLoop.h"
#include "Fr3ReportCodec.h"
#include "TemplateError.h"
#include "TemplateInheritance.h"
#include "XmlTreeReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A path that is not a regular file, such as a folder, is reported as missing before any open
    // is tried.
    if (!QFileInfo(path).isFile())
        throw TemplateError(path, 0, u"şablon dosyası bulunamadı."_s);
    if (!file.open(QIODevice::ReadOnly))
        throw TemplateError(path, 0, u"şablon dosyası açılamadı: %1"_s.arg(file.errorString()));
    return file.readAll();
}

XmlElement resolvedTree(const QByteArray &bytes, const QString &fileName, QStringList &chain)
{
    XmlElement root = XmlTreeReader::read(bytes, fileName);
    // Only a root that does not inherit must be TfrxReport. An inheriting root is checked when its
    // chain reaches such a root.
    if (!TemplateInheritance::inherits(root)) {
        if (root.tag != "TfrxReport"_L1)
            throw TemplateError(fileName, root.line,
                                u"bir rapor şablonu değil (kök öğe <%1>, beklenen <TfrxReport>)."_s.arg(root.tag));
        return root;
    }

    const QString parentName = TemplateInheritance::parentFileName(root);
    if (parentName.isEmpty())
        throw TemplateError(fileName, root.line, u"miras alınan ana şablonun adı yok (ParentReport)."_s);
    // The parent name is taken relative to the inheriting file's folder: "base.fr3" named in
    // "sub/a.fr3" means "sub/base.fr3".
    const QString parentPath = QFileInfo(fileName).dir().filePath(parentName);
    const QString canonical = QFileInfo(parentPath).absoluteFilePath();
    // Paths are compared in absolute form. The chain starts with the top file itself, so a
    // template that names itself as parent fails here.
    if (chain.contains(canonical))
        throw TemplateError(fileName, root.line, u"şablonlar birbirini döngüsel olarak miras alıyor (%1)."_s.arg(parentName));
    if (!QFileInfo(parentPath).isFile())
        throw TemplateError(fileName, root.line, u"miras alınan ana şablon bulunamadı: %1"_s.arg(parentPath));
    chain.append(canonical);
    // The parent is fully resolved, its own parents included, before this file is merged over it.
    const XmlElement parent = resolvedTree(fileBytes(parentPath), parentPath, chain);
    return TemplateInheritance::merged(parent, root);
}

} // namespace

ReportTemplate Fr3Reader::load(const QString &path)
{
    return parse(fileBytes(path), path);
}

ReportTemplate Fr3Reader::parse(const QByteArray &bytes, const QString &fileName)
{
    // Seeded with this file's absolute path, so a cycle that leads back to it is caught.
    QStringList chain{QFileInfo(fileName).absoluteFilePath()};
    ReportTemplate report = Fr3ReportCodec::read(resolvedTree(bytes, fileName, chain));
    // Child loops are only looked for after the whole tree is decoded, page by page. The first one
    // found ends the load with that band's name.
    for (const ReportPage &page : report.pages) {
        if (const std::optional<QString> looping = ChildChainLoop::find(page))
            throw TemplateError(fileName, 0,
                                u"\"%1\" bandının alt bant (Child) zinciri kendine dönüyor; şablon bozuk."_s.arg(*looping));
    }
    return report;
}
