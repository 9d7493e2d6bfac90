#include "DocManagerEx.h"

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
    // The given template's filter, or every template's; then all files.
    std::vector<CDocTemplate*> templates;
    if (pTemplate)
        templates.push_back(pTemplate);
    else
        templates = m_templateList;
    CString defaultExt;
    CString filter = BuildFilter(templates, defaultExt);
    const int length = filter.GetLength();
    LPSTR chars = filter.GetBuffer(length);
    for (int i = 0; i < length; ++i)
        if (chars[i] == '\n')
            chars[i] = '\0';
    if (!defaultExt.IsEmpty())
        dialog->m_ofn.lpstrDefExt = defaultExt;
    dialog->m_ofn.lpstrFilter = chars;
    if (!title.IsEmpty())
        dialog->m_ofn.lpstrTitle = title;
    lstrcpynA(dialog->m_ofn.lpstrFile, fileName, static_cast<int>(dialog->m_ofn.nMaxFile));
    const BOOL chosen = dialog->DoModal() == IDOK;
    if (chosen)
        fileName = dialog->GetPathName();
    filter.ReleaseBuffer(length);
    delete dialog;
    return chosen;
}
