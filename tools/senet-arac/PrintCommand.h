#pragma once

#include <QStringList>

class QTextStream;

// senet-arac yazdir KLASOR --firma KOD --borclu ID --komut "MENÜ BAŞLIĞI" --pdf DOSYA
// Runs the "Senet Yazdır" menu command of that caption for one debtor of a
// company, exactly as the program would on that debtor's current print
// selection, with the templates in "Rapor/Sablon" beside this executable,
// and writes the report to a PDF file instead of showing the preview.
// Nothing in the databases changes. Notes whose currency does not suit the
// layout print all the same, with a line "Uyarı: …" naming them.
class PrintCommand
{
public:
    explicit PrintCommand(QTextStream &out) : m_out(out) {}

    // Throws UsageError, PrintFailure, SetupError, fb::Error, TemplateError,
    // ReportExpressionError, ReportExportError.
    void run(const QStringList &arguments);

private:
    QTextStream &m_out;
};
