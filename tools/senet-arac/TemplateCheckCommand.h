#pragma once

#include <QStringList>

class QTextStream;

// senet-arac sablon-kontrol DOSYA [--kaydet CIKTI]
//
// Loads a report template and writes to `out`, one a line, the report
// datasets, fields and variables it uses, marking those the program does not
// provide, the parts of it that are kept but neither run nor drawn, and the
// fixed texts that do not fit their boxes (FixedTextCheck). With
// --kaydet the template is written to CIKTI through our own writer. A template
// that cannot be loaded or saved raises a TemplateError; a command line that
// is not understood, a UsageError.
class TemplateCheckCommand
{
public:
    explicit TemplateCheckCommand(QTextStream &out) : m_out(out) {}

    void run(const QStringList &arguments);

private:
    QTextStream &m_out;
};
