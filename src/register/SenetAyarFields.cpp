/*
 * Builds, on first call, one static list of the seven settings fields with their drop-down choices
 * and their rectangles on the form.
 */
#include "SenetAyarFields.h"

using namespace Qt::StringLiterals;

namespace {

SenetAyarField field(const QString &column, const QStringList &choices, int left, int top, int width)
{
    // Each rectangle takes its height from editorHeight, so SENEDIM's (240, 49, 31) becomes
    // QRect(240, 49, 31, 19).
    return {column, choices, QRect(left, top, width, SenetAyarFields::editorHeight)};
}

} // namespace

const QList<SenetAyarField> &SenetAyarFields::all()
{
    static const QList<SenetAyarField> fields = {
        field(u"SENEDIM"_s, {u"in"_s, u"izin"_s, QString()}, 240, 49, 31),
        field(u"FIRMA"_s, {}, 150, 74, 204),
        field(u"EMRUHAVALE"_s, {u"m"_s, u"miz"_s, u"sine"_s, QString()}, 432, 74, 61),
        field(u"ODEYECEGIM"_s, {u"m"_s, u"z"_s, u"miz"_s, QString()}, 161, 111, 45),
        field(u"BEDEL"_s, {u"nakden"_s, u"hizmeten"_s, u"malen"_s, QString()}, 236, 109, 74),
        field(u"MAHKEME"_s, {}, 389, 129, 105),
        field(u"KABUL"_s, {u"m"_s, u"z"_s, QString()}, 305, 149, 53),
    };
    return fields;
}
