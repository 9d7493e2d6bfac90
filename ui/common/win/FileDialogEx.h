#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"

// The framework's file dialog in the larger layout of Windows 2000 and later, with the filter of
// the default name's extension preselected and, when saving, the name's extension following the
// chosen filter. m_ofn stays the classic record that callers read.
class PELLWICK_API CFileDialogEx : public CFileDialog
{
    DECLARE_DYNAMIC(CFileDialogEx)

public:
    explicit CFileDialogEx(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                           DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = nullptr,
                           CWnd* pParentWnd = nullptr);
    ~CFileDialogEx() override;

    // 1 when a file was chosen, 2 otherwise.
    INT_PTR DoModal() override;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnFileNameOK() override;
    void OnInitDone() override;
    void OnFileNameChange() override;
    void OnFolderChange() override;
    void OnTypeChange() override;

    // The extension of a path or pattern with its dot, trailing blanks removed; empty without one.
    static CString GetExtension(const char* path);
    // The 1-based pair whose pattern has the extension (exactly, case included); 0 when none has.
    int FindFilterIndex(const CString& extension) const;

    // The record the system dialog works on while it runs.
    OPENFILENAMEA m_ofnEx;

protected:
    BOOL RunSystemDialog() override;

private:
    void RefreshClassicRecord();
};
