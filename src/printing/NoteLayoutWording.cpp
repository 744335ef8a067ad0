/*
 * Works out a layout's amount wording. Named note layouts are judged by their file name, and the
 * rest by which word variables their template reads, compared through their name keys.
 */
#include "NoteLayoutWording.h"

#include "NotePrintCatalogue.h"

#include "report/expression/ReportNameKey.h"
#include "report/template/TemplateUsage.h"

using namespace Qt::StringLiterals;

namespace {

bool isNamedNoteLayout(const NotePrintLayout &layout)
{
    // The "Senet_" prefix marks the named layouts; the free templates and the contracts
    // ("Sablon…", "Sozlesme…") lack it.
    return layout.fileName.startsWith(u"Senet_"_s);
}

bool usesAny(const QStringList &usedKeys, const QStringList &names)
{
    for (const QString &name : names) {
        if (usedKeys.contains(ReportNameKey::of(name)))
            return true;
    }
    return false;
}

} // namespace

AmountWording NoteLayoutWording::of(const NotePrintLayout &layout, const ReportTemplate &reportTemplate)
{
    if (isNamedNoteLayout(layout))
        return NotePrintCatalogue::isForeignByName(layout) ? AmountWording::Foreign : AmountWording::Lira;

    QStringList usedKeys;
    for (const QString &name : TemplateUsage::of(reportTemplate).variables)
        usedKeys.append(ReportNameKey::of(name));
    const bool lira = usesAny(usedKeys, {u"Senet_Yazi"_s, u"TSenet_Yazi"_s});
    const bool foreign = usesAny(usedKeys, {u"Senet_Yazi_Doviz"_s, u"TSenet_Yazi_Doviz"_s});
    // Using both families or neither is ambiguous; for example, a template reading Senet_Yazi and
    // TSenet_Yazi_Doviz is Unknown.
    if (lira == foreign)
        return AmountWording::Unknown;
    return lira ? AmountWording::Lira : AmountWording::Foreign;
}
