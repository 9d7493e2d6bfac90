#pragma once

#include "OrvWin.h"

class CCmdUI;
class COrvantaDoc;

// The document's report command: the report window of the document's observer.
class COrvantaDocReportCommands
{
public:
    explicit COrvantaDocReportCommands(COrvantaDoc& document);

    void OnReport();
    void OnUpdateReport(CCmdUI* pCmdUI);

private:
    COrvantaDoc& m_document;
};
