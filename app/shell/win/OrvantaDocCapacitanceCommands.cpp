// The document's capacitance command: the capacitance sheet, then the analysis of its request.
#include "OrvantaDocCapacitanceCommands.h"

#include "OrvantaApp.h"
#include "OrvantaDocAnalysisCommands.h"
#include "OrvantaDocData.h"
#include "OrvantaDocWindowHost.h"
#include "OrvantaResource.h"

#include "win/FEMInterfaceCapacitanceMainPropPage.h"
#include "FEMInterfacePropertySheet.h"

// Shows the capacitance sheet filled from the project and, after OK, passes its request on to the
// analysis commands. The document and host are held by reference, so both must outlive this
// object.
COrvantaDocCapacitanceCommands::COrvantaDocCapacitanceCommands(COrvantaDocData& document,
                                                               COrvantaDocWindowHost& host)
    : m_document(document), m_host(host)
{
}

void COrvantaDocCapacitanceCommands::OnCapacitance()
{
    CFEMInterfaceCapacitanceMainPropPage page;
    page.m_Data = m_document.ProjectData().m_CapacitanceData;
    page.m_BoundData = m_document.ProjectData().m_BoundCondData;
    CFEMInterfacePropertySheet sheet(IDS_CAPACITANCE_SHEET, m_host.GetDialogParent());
    // No Apply button: the page's values are read once, after the sheet closes with OK.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&page);
    if (sheet.DoModal() != IDOK)
        return;
    // The temporary commands object lives just for this call.
    COrvantaDocAnalysisCommands(m_document, m_host).RunCapacitance(page.m_Data, page.m_strChosenFile);
}
