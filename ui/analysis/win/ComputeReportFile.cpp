/*
 * Runs the save dialog for a report file and turns its outcome into a path and a switch.
 */
#include "ComputeReportFile.h"

#include "win/FileDialogEx.h"

#include "PellwickResource.h"

namespace ComputeReportFile
{
int Browse(CString& path, int& createReport, const char* defaultName, CWnd* pParent)
{
    CString filter;
    filter.LoadString(IDS_COMPUTE_REPORT_FILTER);
    CString title;
    title.LoadString(IDS_COMPUTE_REPORT_TITLE);
    const CString proposed = path.IsEmpty() ? CString(defaultName) : path;
    CFileDialogEx dialog(FALSE, "html", proposed, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, filter, pParent);
    // The dialog structure keeps only a pointer to the text, so title must live until DoModal
    // returns.
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() == IDOK)
    {
        path = dialog.GetPathName();
        createReport = 1;
    }
    else
        createReport = 0;
    // On Cancel the path keeps its old value; only the switch is cleared.
    return createReport;
}
} // namespace ComputeReportFile
