/*
 * Runs a modal save dialog whose suggested name, filter and title come from string resources;
 * strPathName is assigned only after OK, so cancelling leaves the caller's string as it was.
 */
#include "FigureFileDialog.h"

#include "FileDialogEx.h"
#include "OrvantaResource.h"

BOOL AskFigureFileName(CWnd* pParent, CString& strPathName)
{
    CString name, filter, title;
    name.LoadString(IDS_VIEWS_FIGURE_NAME);
    filter.LoadString(IDS_VIEWS_FIGURE_FILTER);
    title.LoadString(IDS_VIEWS_FIGURE_TITLE);
    CFileDialogEx dialog(FALSE, "bmp", name, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, filter, pParent);
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    strPathName = dialog.GetPathName();
    return TRUE;
}
