// The main frame's forwarders of the switches and options.
#include "MainFrm.h"

#include "OrvantaDoc.h"

void CMainFrame::ShowBoundarySummary()
{
    if (COrvantaDoc* doc = GetOrvantaDocument())
        doc->ShowBoundarySummary();
}
