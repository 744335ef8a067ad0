/*
 * Maps the root TfrxReport element to a ReportTemplate and back. Reading walks the root's children
 * in order. Datasets and Variables items become model entries, report pages go to Fr3PageCodec,
 * and anything else is kept with its index and reported as skipped. All of this uses one shared
 * Fr3ReadContext, whose skipped parts and decimal separator end up in the template. A script that
 * is not empty is also reported. Writing rebuilds the lists and pages, then hands them to
 * Fr3ElementWriter along with the root's preserved XML.
 */
#include "Fr3ReportCodec.h"

#include "Fr3AttributeReader.h"
#include "Fr3ElementWriter.h"
#include "Fr3PageCodec.h"
#include "SkippedComponent.h"

using namespace Qt::StringLiterals;

namespace {

const QString datasetsTag = u"Datasets"_s;
const QString variablesTag = u"Variables"_s;
const QString itemTag = u"item"_s;
const QString pageTag = u"TfrxReportPage"_s;
const QString scriptKey = u"ScriptText.Text"_s;

// The designer puts an empty "begin end." into every new template.
bool isEmptyScript(const QString &script)
{
    // Only spaces, CR, LF and tabs are removed after lower-casing. So "Begin\r\nEnd." compacts to
    // "beginend." and counts as empty, as does "{ }".
    QString compact = script.toLower();
    compact.remove(u' ').remove(u'\r').remove(u'\n').remove(u'\t');
    return compact.isEmpty() || compact == "beginend."_L1 || compact == "{}"_L1;
}

void noteScript(const XmlElement &root, Fr3ReadContext &context)
{
    const QString script = root.attribute(scriptKey);
    // An empty or stub script records nothing. Any other script is listed once, under its
    // attribute name.
    if (isEmptyScript(script))
        return;
    // Without a ScriptLanguage attribute the message names PascalScript.
    const QString language = root.attribute(u"ScriptLanguage"_s);
    context.skippedParts.append(
        {scriptKey, u"ScriptText"_s,
         u"Şablonun betiği (%1) çalıştırılmıyor."_s.arg(language.isEmpty() ? u"PascalScript"_s : language)});
}

} // namespace

ReportTemplate Fr3ReportCodec::read(const XmlElement &root)
{
    ReportTemplate report;
    // The decimal separator and skipped parts gathered by every reader below land in this one
    // context.
    Fr3ReadContext context;
    // Called before any child is read, so the script, if reported, heads the skipped parts.
    noteScript(root, context);
    Fr3AttributeReader in(root, context);
    report.preserved = in.preserved();

    for (int i = 0; i < root.children.size(); ++i) {
        const XmlElement &child = root.children.at(i);
        if (child.tag == datasetsTag) {
            // Set even for an empty list, so an empty Datasets element is written back.
            report.hasDatasetList = true;
            // Every child is read as an item whatever its tag. Only DataSetName is modelled; the
            // rest goes into its preserved XML.
            for (const XmlElement &item : child.children) {
                Fr3AttributeReader itemIn(item, context);
                ReportDataset dataset;
                dataset.name = itemIn.text(u"DataSetName"_s);
                dataset.preserved = itemIn.preserved();
                report.datasets.append(dataset);
            }
        } else if (child.tag == variablesTag) {
            report.hasVariableList = true;
            for (const XmlElement &item : child.children) {
                Fr3AttributeReader itemIn(item, context);
                ReportVariable variable;
                variable.name = itemIn.text(u"Name"_s);
                variable.value = itemIn.text(u"Value"_s);
                variable.preserved = itemIn.preserved();
                report.variables.append(variable);
            }
        } else if (child.tag == pageTag) {
            report.pages.append(Fr3PageCodec::read(child, context));
        } else {
            // A data page only holds data components; those, like any other
            // component here, are kept but not run.
            if (child.tag == "TfrxDataPage"_L1) {
                for (const XmlElement &component : child.children)
                    SkippedComponent::note(component, context);
            } else {
                // SkippedComponent records nothing for a tag without the Tfrx prefix, but the
                // element is kept all the same.
                SkippedComponent::note(child, context);
            }
            report.preserved.unknownChildren.append({i, child});
        }
    }
    report.skippedParts = context.skippedParts;
    // A null separator means no value showed one, so the template keeps its default comma.
    if (!context.decimalSeparator.isNull())
        report.decimalSeparator = context.decimalSeparator;
    return report;
}

XmlElement Fr3ReportCodec::write(const ReportTemplate &report)
{
    // Every number is written with the separator the template was read with; a new template uses a
    // comma.
    const QChar separator = report.decimalSeparator;
    QList<XmlElement> known;
    // A list is written if the file had one or if the model has entries, so datasets added to a
    // new template still get a list.
    if (report.hasDatasetList || !report.datasets.isEmpty()) {
        // The list element itself is built bare each time; only its items carry preserved XML.
        XmlElement list{datasetsTag, {}, {}, {}, 0};
        for (const ReportDataset &dataset : report.datasets) {
            Fr3ElementWriter item(itemTag, dataset.preserved, separator);
            item.text(u"DataSetName"_s, dataset.name);
            list.children.append(item.element());
        }
        known.append(list);
    }
    if (report.hasVariableList || !report.variables.isEmpty()) {
        XmlElement list{variablesTag, {}, {}, {}, 0};
        for (const ReportVariable &variable : report.variables) {
            Fr3ElementWriter item(itemTag, variable.preserved, separator);
            item.text(u"Name"_s, variable.name);
            item.text(u"Value"_s, variable.value);
            list.children.append(item.element());
        }
        known.append(list);
    }
    // Known children go in the order datasets, variables, pages. The unknown children keep their
    // stored positions in report.preserved.
    for (const ReportPage &page : report.pages)
        known.append(Fr3PageCodec::write(page, separator));

    Fr3ElementWriter out(u"TfrxReport"_s, report.preserved, separator);
    return out.element(known);
}
