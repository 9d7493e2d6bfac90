// The document's capacitance command: the capacitance sheet, then the analysis.
#include "OrvantaDoc.h"

#include "OrvantaApp.h"
#include "OrvantaResource.h"

#include "win/FEMInterfaceCapacitanceMainPropPage.h"
#include "FEMInterfacePropertySheet.h"

// Takes the capacitance request through its sheet and, after OK alone, stores it, marks the
// document modified and runs the analysis; it also supplies the document's title and the program's
// folder.
void COrvantaDoc::OnCapacitance()
{
    CFEMInterfaceCapacitanceMainPropPage page;
    page.m_Data = m_projectData.m_CapacitanceData;
    page.m_BoundData = m_projectData.m_BoundCondData;
    CFEMInterfacePropertySheet sheet(IDS_CAPACITANCE_SHEET, AfxGetMainWnd());
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&page);
    if (sheet.DoModal() != IDOK)
        return;
    SetModifiedFlag(TRUE);
    // RunCapacitance gets no argument, so the edited request is put into the project first.
    m_projectData.m_CapacitanceData = page.m_Data;
    CWaitCursor wait;
    RunCapacitance();
}

void COrvantaDoc::OnUpdateCapacitance(CCmdUI* pCmdUI)
{
    const int taskKind = m_projectData.m_TaskData.m_nTaskType;
    pCmdUI->Enable(HasGeometry() && !m_bEditingGeometry && (taskKind == 0 || taskKind == 1));
}

CString COrvantaDoc::GetDocumentTitle() const
{
    return GetTitle();
}

CString COrvantaDoc::GetProgramFolder() const
{
    CString folder = GetOrvantaApp()->m_strProgramFolder;
    if (folder.IsEmpty())
    {
        char path[MAX_PATH] = {};
        ::GetModuleFileNameA(nullptr, path, MAX_PATH);
        folder = path;
        // The trailing backslash stays: C:\Bin\a.exe gives C:\Bin\. Without any backslash
        // ReverseFind returns -1, Left gets 0 and the folder is empty.
        folder = folder.Left(folder.ReverseFind('\\') + 1);
    }
    return folder;
}
