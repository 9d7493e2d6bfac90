#pragma once

#include "OrvWin.h"

class CCmdUI;
class COrvantaDoc;

// The document's capacitance command: the capacitance sheet, then the analysis.
class COrvantaDocCapacitanceCommands
{
public:
    explicit COrvantaDocCapacitanceCommands(COrvantaDoc& document);

    void OnCapacitance();
    void OnUpdateCapacitance(CCmdUI* pCmdUI);

private:
    COrvantaDoc& m_document;
};
