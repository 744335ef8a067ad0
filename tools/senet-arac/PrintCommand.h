#pragma once

#include <QStringList>

class QTextStream;

// senet-arac yazdir KLASOR --firma KOD [--borclu ID] --komut "MENÜ BAŞLIĞI" --pdf DOSYA
// Runs the "Senet Yazdır" or "Rapor" menu command of that caption exactly as
// the program would, with the templates in "Rapor" and "Rapor/Sablon" beside
// this executable, and writes the report to a PDF file instead of showing
// the preview. Notes and debtor documents are about the debtor --borclu
// names; the lists cover the whole company and take no debtor, and
// "Vadesi Gelenler Senetler" lists what the due tab shows when it opens:
// today's unpaid notes.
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
