#pragma once

#include "OrvWinDlg.h"

// A small topmost window with one text line, one bar and a Cancel button for a
// long operation on the user-interface thread; it pumps pending messages each
// time it advances.
class CTaskProgressWnd : public CWnd
{
public:
    CTaskProgressWnd();
    ~CTaskProgressWnd() override;

    // pParent null: owned by the main window. 1 when the window and its children exist.
    int Create(CWnd* pParent, LPCSTR lpszTitle, int bCancelAllowed);
    void Show();
    void SetRange(int nLower, int nUpper, int nStep);
    // Both return the bar's previous position.
    int SetPos(int nPos);
    int StepIt();
    void SetText(LPCSTR lpszText);
    void SetButtonText(LPCSTR lpszText);
    // Dispatches what is waiting; with bEscHandling an Esc character cancels when allowed.
    void PumpMessages(int bEscHandling);
    void OnCancel();

    int IsCancelled() const { return m_bCancelled; }

    int m_bCancelAllowed;
    int m_bCancelled;
    int m_nPos;
    int m_nStep;
    int m_nLower;
    int m_nUpper;
    int m_nShownPercent;
    CString m_strTitle;
    CString m_strButtonText;
    CStatic m_wndText;
    CProgressCtrl m_wndProgress;
    CButton m_wndButton;
    CFont m_font;

protected:
    void RecalcLayout();
    BOOL IsLive() const { return m_hWnd && ::IsWindow(m_hWnd); }

    DECLARE_MESSAGE_MAP()
};
