/*
 * Loads a template with Fr3Reader and collects what it uses with TemplateUsage. It prints one line
 * per dataset, field and variable, marking those ReportBindingNames does not know, then the
 * skipped parts and the fixed texts that overflow. With --kaydet, the loaded template is saved
 * through Fr3Writer after the listing.
 */
#include "TemplateCheckCommand.h"

#include "CommandArguments.h"

#include "printing/ReportBindingNames.h"
#include "report/engine/FixedTextCheck.h"
#include "report/template/Fr3Reader.h"
#include "report/template/Fr3Writer.h"
#include "report/template/TemplateUsage.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// Appended to a dataset, field or variable name the program does not supply.
const QString notProvided = u" (program sağlamıyor)"_s;

QString datasetMark(const QString &dataset)
{
    // Known datasets get an empty mark, so their line ends right after the name.
    return ReportBindingNames::isDataset(dataset) ? QString() : notProvided;
}

} // namespace

void TemplateCheckCommand::run(const QStringList &arguments)
{
    const CommandArguments parsed(arguments, {u"kaydet"_s});
    // Asks for one positional argument. The text describes it for the error message.
    const QString path = parsed.positional(1, u"tek bir şablon DOSYAsı"_s).first();
    const ReportTemplate report = Fr3Reader::load(path);
    const TemplateUsage usage = TemplateUsage::of(report);

    for (const QString &dataset : usage.datasets)
        m_out << u"Veri kümesi: "_s << dataset << datasetMark(dataset) << u'\n';
    for (const FieldReference &field : usage.fields)
        m_out << u"Alan: %1.\"%2\""_s.arg(field.dataset, field.field) << datasetMark(field.dataset) << u'\n';
    for (const QString &variable : usage.variables)
        m_out << u"Değişken: "_s << variable << (ReportBindingNames::isVariable(variable) ? QString() : notProvided)
              << u'\n';
    // Template-defined variables are listed without any check against the program's names.
    for (const QString &variable : usage.templateVariables)
        m_out << u"Değişken: "_s << variable << u" (şablonda tanımlı)"_s << u'\n';
    for (const QString &variable : usage.systemVariables)
        m_out << u"Sistem değişkeni: "_s << variable << u'\n';
    for (const SkippedPart &part : report.skippedParts)
        m_out << u"Atlanan: "_s << part.description << u'\n';
    for (const TextOverflow &overflow : FixedTextCheck::of(report))
        m_out << u"Sığmayan metin: "_s << overflow.description() << u'\n';

    if (parsed.has(u"kaydet"_s)) {
        const QString target = parsed.text(u"kaydet"_s);
        // The template is written as it was loaded; none of the marks above go into it.
        Fr3Writer::save(report, target);
        m_out << u"Kaydedildi: "_s << target << u'\n';
    }
    m_out.flush();
}
