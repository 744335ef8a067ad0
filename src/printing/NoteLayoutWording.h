#pragma once

#include "AmountWording.h"

struct NotePrintLayout;
struct ReportTemplate;

// Which wording a note layout prints. The named note layouts ("Senet A4",
// "Senet A4 (Döviz)", ...) say it in their file names, and their companions
// rely on that. The free templates and the contracts are whatever their
// designer made of them, so the word variables they read decide:
// Senet_Yazi / TSenet_Yazi for lira, Senet_Yazi_Doviz / TSenet_Yazi_Doviz for
// a foreign currency; one that reads both or neither is Unknown.
class NoteLayoutWording
{
public:
    static AmountWording of(const NotePrintLayout &layout, const ReportTemplate &reportTemplate);
};
