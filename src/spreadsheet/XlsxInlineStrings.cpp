/*
 * Reads the inline-string cells of an .xlsx package's first sheet straight from the zip. The
 * sheet's part is found through workbook.xml and its relationships. The sheet XML is not parsed at
 * all when its bytes hold no "inlineStr". Otherwise each c element with t="inlineStr" and a valid
 * reference has its t texts joined, and the result is added to `cells` as a new string.
 */
#include "XlsxInlineStrings.h"

#include "SheetCells.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString kRelationshipsNamespace = u"http://schemas.openxmlformats.org/officeDocument/2006/relationships"_s;

// A missing entry gives an empty array, on which a QXmlStreamReader simply reaches its end.
QByteArray entry(const orcus::zip_archive &archive, const QString &name)
{
    std::vector<unsigned char> bytes;
    if (!archive.read_file_entry(name.toStdString(), bytes))
        return {};
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

// The part of the first sheet: the workbook names it by relationship.
QString firstSheetPart(const orcus::zip_archive &archive)
{
    QString relationship;
    QXmlStreamReader workbook(entry(archive, u"xl/workbook.xml"_s));
    // Only the first sheet element's relationship id is taken.
    while (relationship.isEmpty() && !workbook.atEnd()) {
        workbook.readNext();
        if (workbook.isStartElement() && workbook.name() == u"sheet")
            relationship = workbook.attributes().value(kRelationshipsNamespace, u"id"_s).toString();
    }
    QXmlStreamReader relationships(entry(archive, u"xl/_rels/workbook.xml.rels"_s));
    while (!relationships.atEnd()) {
        relationships.readNext();
        if (relationships.isStartElement() && relationships.name() == u"Relationship"
            && relationships.attributes().value(u"Id"_s) == relationship) {
            const QString target = relationships.attributes().value(u"Target"_s).toString();
            // A target starting with "/" is taken from the package root; others are relative to
            // xl/, so "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
            return target.startsWith(u'/') ? target.mid(1) : u"xl/"_s + target;
        }
    }
    // Used when the workbook or its relationships name no sheet.
    return u"xl/worksheets/sheet1.xml"_s;
}

// "BC12" as row 11, column 54 (from 0).
bool parseReference(QStringView reference, int &row, int &column)
{
    // Lowercase letters are accepted. A reference with no letters, no number, or row 0 (as in
    // "A0") is rejected.
    qsizetype i = 0;
    column = 0;
    for (; i < reference.size() && reference[i].isLetter(); ++i)
        column = column * 26 + (reference[i].toUpper().unicode() - u'A' + 1);
    bool ok = false;
    row = reference.mid(i).toInt(&ok);
    --row;
    --column;
    return ok && i > 0 && row >= 0 && column >= 0;
}

} // namespace

void XlsxInlineStrings::addTo(const std::string &path, SheetCells &cells)
{
    orcus::zip_archive_stream_fd stream(path.c_str());
    orcus::zip_archive archive(&stream);
    archive.load();
    const QByteArray sheet = entry(archive, firstSheetPart(archive));
    // A byte search spares parsing sheets that have no inline cells.
    if (!sheet.contains("inlineStr"))
        return;

    QXmlStreamReader xml(sheet);
    int row = 0;
    int column = 0;
    bool inlineCell = false;
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"c") {
                // Set anew at every cell, so a cell with an unusable reference is skipped whole.
                inlineCell = xml.attributes().value(u"t"_s) == u"inlineStr"
                             && parseReference(xml.attributes().value(u"r"_s), row, column);
                text.clear();
            } else if (inlineCell && xml.name() == u"t") {
                // All t elements of the cell, such as rich-text runs, are joined.
                text += xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == u"c" && inlineCell) {
            // Cells whose text is empty add nothing to `cells`.
            if (!text.isEmpty())
                cells.setText(row, column, cells.appendString(text));
            inlineCell = false;
        }
    }
}
