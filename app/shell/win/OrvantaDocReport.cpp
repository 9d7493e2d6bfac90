#include "OrvantaDoc.h"

#include "OrvantaResource.h"
#include "ReportObserver.h"

// The report command: the report window of the document's observer.
void COrvantaDoc::OnReport()
{
    m_ReportObserver.ShowReportWindow(5);
}

void COrvantaDoc::OnUpdateReport(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(HasGeometry() && !m_bEditingGeometry);
}
