// The subplot's data export through its sheet.
#include "TracelySubplot.h"

#include "Tracely.h"
#include "PlumeriaResource.h"
#include "TracelyDataExportPropPage.h"
#include "TracelyLanguage.h"
#include "TracelyPropertySheet.h"

// Asks for curves and a file path in a modal sheet, then hands both to WriteDataFile. Cancelling,
// choosing no curve or leaving the path empty writes nothing.
void CTracelySubplot::ExportData(CTracely* pGraph)
{
    CTracelyPropertySheet sheet(CTracelyLanguage::LoadString(IDS_TRACELY_DATA_EXPORT), pGraph, 0);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    CTracelyDataExportPropPage page;
    page.m_pCurveList = m_dataSeries.GetCurveList();
    sheet.AddPage(&page);
    if (sheet.DoModal() != IDOK || page.m_selected.IsEmpty() || page.m_strPath.IsEmpty())
        return;
    std::vector<CTracelyPlotData*> curves;
    // GetNext returns the current entry and advances pos, which becomes null after the last one.
    // The curves keep the order of the selection list, and only pointers are copied.
    for (POSITION pos = page.m_selected.GetHeadPosition(); pos;)
        curves.push_back(static_cast<CTracelyPlotData*>(page.m_selected.GetNext(pos)));
    WriteDataFile(page.m_strPath, curves, CTracelyLanguage::LoadString(IDS_TRACELY_EXPORT_HEADER),
                  pGraph ? pGraph->GetProjectName() : CString());
}
