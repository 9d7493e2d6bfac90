#include "DocManagerEx.h"

#include <string>

namespace {

// Appends "name NUL *ext NUL" for a template that has both; the first
// extension without its dot becomes the default extension.
void AppendFilter(CDocTemplate* pTemplate, std::string& filter, CString& defaultExt)
{
    CString name, ext;
    if (!pTemplate->GetDocString(name, CDocTemplate::filterName) || name.IsEmpty() ||
        !pTemplate->GetDocString(ext, CDocTemplate::filterExt) || ext.IsEmpty())
        return;
    if (defaultExt.IsEmpty())
        defaultExt = ext[0] == '.' ? ext.Mid(1) : ext;
    filter += static_cast<LPCSTR>(name);
    filter += '\0';
    filter += '*';
    filter += static_cast<LPCSTR>(ext);
    filter += '\0';
}

} // namespace

CDocManagerEx::CDocManagerEx()
{
}

CDocManagerEx::~CDocManagerEx()
{
}

CFileDialog* CDocManagerEx::CreateFileDialog(BOOL bOpenFileDialog)
{
    return new CFileDialog(bOpenFileDialog, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr,
                           nullptr);
}

BOOL CDocManagerEx::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                     CDocTemplate* pTemplate)
{
    CFileDialog* dialog = CreateFileDialog(bOpenFileDialog);
    CString title;
    title.LoadString(nIDSTitle);
    dialog->m_ofn.Flags |= lFlags;
    std::string filter;
    CString defaultExt;
    if (pTemplate)
    {
        AppendFilter(pTemplate, filter, defaultExt);
    }
    else
    {
        POSITION pos = GetFirstDocTemplatePosition();
        while (pos)
            AppendFilter(GetNextDocTemplate(pos), filter, defaultExt);
    }
    CString all;
    all.LoadString(AFX_IDS_ALLFILTER);
    filter += static_cast<LPCSTR>(all);
    filter += '\0';
    filter += "*.*";
    filter += '\0';
    filter += '\0';
    if (!defaultExt.IsEmpty())
        dialog->SetDefExt(defaultExt);
    dialog->m_ofn.lpstrFilter = filter.c_str();
    dialog->m_ofn.nMaxCustFilter++;
    dialog->m_ofn.lpstrTitle = title;
    char buffer[_MAX_PATH] = {};
    lstrcpynA(buffer, fileName, _MAX_PATH);
    dialog->m_ofn.lpstrFile = buffer;
    dialog->m_ofn.nMaxFile = _MAX_PATH;
    const INT_PTR result = dialog->DoModal();
    fileName = buffer;
    delete dialog;
    return result == IDOK;
}
