#pragma once

#include "OrvWinDlg.h"

// The graph library's file dialog: in a save dialog a change of the file type
// gives the typed name the extension of the new type. Internal to the library.
class CFileDialogEx : public CFileDialog
{
public:
    CFileDialogEx(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                  DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = nullptr,
                  CWnd* pParentWnd = nullptr);
    ~CFileDialogEx() override;

    void OnTypeChange() override;
    // The name a type change shows: the title with the pattern's extension; the
    // title unchanged (empty result) when the pattern ends in '*'.
    static CString NameForPattern(CString strTitle, CString strPattern);
};
