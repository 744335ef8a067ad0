#pragma once

#include "report/designer/DesignerDictionary.h"

class TFrm_DataModule_Rapor;

// What the designer offers to insert into a memo: every report dataset a
// command has bound so far with its fields, and the program's variables.
class BoundReportDictionary
{
public:
    static DesignerDictionary of(const TFrm_DataModule_Rapor &reports);
};
