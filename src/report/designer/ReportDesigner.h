#pragma once

#include "DesignerDictionary.h"

#include "report/template/ReportTemplate.h"

class QWidget;

// Where a print command opens the designer: modally, on the template it
// loaded (empty when the file was missing), writing it to `templateFile` on
// "Kaydet". The template keeps what was saved; changes left unsaved when the
// designer closes are taken back out. Returns whether it was saved.
class ReportDesigner
{
public:
    static bool design(ReportTemplate &report, const QString &templateFile, const DesignerDictionary &dictionary,
                       QWidget *parent = nullptr);
};
