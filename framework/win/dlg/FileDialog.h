#pragma once
#include "dlg/Dialog.h"

#include <commdlg.h>

// The system's open or save dialog in the explorer layout, with a hook that
// hands its notifications to OnNotify and the handlers below. m_ofn is the
// classic record (OPENFILENAME_SIZE_VERSION_400 bytes) that callers and handlers read.
class ORVFRAME_API CFileDialog : public CDialog
{
    DECLARE_DYNAMIC(CFileDialog)
public:
    // lpszFilter: pairs of description and pattern, each ended by "|", the list by "||".
    explicit CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);
    ~CFileDialog() override;

    OPENFILENAMEA m_ofn;
    BOOL m_bOpenFileDialog;
    CString m_strFilter;
    char m_szFileTitle[64];
    char m_szFileName[_MAX_PATH];

    INT_PTR DoModal() override;

    // The choice: while the dialog runs these ask it, afterwards they read m_ofn.
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    // The text of the filter pattern of pair nIndex (1-based), empty when there is none.
    CString GetFilterPattern(int nIndex) const;
    void SetControlText(int nID, LPCSTR lpsz);
    void HideControl(int nID);
    void SetDefExt(LPCSTR lpsz);

    // The system dialog decides what its buttons do.
    void OnOK() override;
    void OnCancel() override;

    // Notification handlers of the running dialog.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    virtual BOOL OnFileNameOK();
    virtual void OnInitDone();
    virtual void OnFileNameChange();
    virtual void OnFolderChange();
    virtual void OnTypeChange();
    virtual UINT OnShareViolation(LPCSTR lpszPathName);

    // The hook procedure of the system dialog; lCustData of the record points at the object.
    static UINT_PTR CALLBACK HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // A dialog whose record carries no object pointer is found here while it opens.
    static void PASCAL SetPendingDialog(CFileDialog* pDialog);

protected:
    // The system's open or save dialog on the record; DoModal's steps around it stay the same.
    virtual BOOL RunSystemDialog();
    BOOL IsExplorerRunning() const { return m_hWnd && (m_ofn.Flags & OFN_EXPLORER); }
    CString m_strDefExt;
};
