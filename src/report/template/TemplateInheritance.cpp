/*
 * Lays an inheriting template over its parent. merged copies the parent's root and recursively
 * overlays the child's attributes and children onto the copy, leaving both inputs unchanged.
 * parentFileName reduces the stored parent path to a bare file name, so the parent is looked for
 * beside the child.
 */
#include "TemplateInheritance.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const QString inheritedTag = u"inherited"_s;
const QString nameKey = u"Name"_s;
const QString parentKey = u"ParentReport"_s;

void overlay(XmlElement &target, const XmlElement &changes)
{
    for (const XmlAttribute &attribute : changes.attributes) {
        // ParentReport only links the child to its parent, so it is not copied into the merged
        // root.
        if (attribute.name != parentKey)
            target.setAttribute(attribute.name, attribute.value);
    }
    for (const XmlElement &change : changes.children) {
        const QString name = change.attribute(nameKey);
        if (change.tag == inheritedTag) {
            // An inherited change whose name matches no child of the target is dropped, not added.
            if (XmlElement *existing = target.childNamed(name))
                overlay(*existing, change);
            continue;
        }
        // An unnamed element replaces only the first target child with the same tag, so a child's
        // dataset list takes the place of the parent's. Any later siblings with that tag stay.
        if (name.isEmpty()) {
            auto sameTag = std::find_if(target.children.begin(), target.children.end(),
                                        [&](const XmlElement &child) { return child.tag == change.tag; });
            if (sameTag != target.children.end()) {
                *sameTag = change;
                continue;
            }
        }
        // Named elements that are not inherited changes are appended, as are unnamed ones whose
        // tag the target lacks.
        target.children.append(change);
    }
}

} // namespace

bool TemplateInheritance::inherits(const XmlElement &root)
{
    return root.tag == inheritedTag;
}

QString TemplateInheritance::parentFileName(const XmlElement &root)
{
    // The parent is looked up beside the child whatever folder it was saved
    // with; templates move between machines with their folder.
    QString path = root.attribute(parentKey);
    // Backslashes become slashes first, so a Windows path such as C:\a\b.fr3 yields b.fr3 on any
    // platform.
    path.replace(u'\\', u'/');
    return QFileInfo(path).fileName();
}

XmlElement TemplateInheritance::merged(const XmlElement &parentRoot, const XmlElement &childRoot)
{
    XmlElement result = parentRoot;
    overlay(result, childRoot);
    return result;
}
