/*
 * Swaps the dialog of MFC's file prompts: DoPromptFileName leaves the prompt to the base class,
 * and CreateFileDialog hands back a new CFileDialogEx that hides the read-only box and asks before
 * overwriting.
 */
#include "DocManagerEx.h"

#include "FileDialogEx.h"

IMPLEMENT_DYNAMIC(CDocManagerEx, CDocManager)

CDocManagerEx::CDocManagerEx()
{
}

CDocManagerEx::~CDocManagerEx()
{
}

BOOL CDocManagerEx::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                     CDocTemplate* pTemplate)
{
    // The prompt builds its dialog through CreateFileDialog.
    return CDocManager::DoPromptFileName(fileName, nIDSTitle, lFlags, bOpenFileDialog, pTemplate);
}

CFileDialog* CDocManagerEx::CreateFileDialog(BOOL bOpenFileDialog)
{
    return new CFileDialogEx(bOpenFileDialog, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr,
                             nullptr);
}
