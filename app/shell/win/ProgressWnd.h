#pragma once

#include "OrvWinDlg.h"

// A small topmost window with two bars, two text lines and a Cancel button,
// owned by the thread that created it.
class CProgressWnd : public CWnd
{
public:
    CProgressWnd();
    ~CProgressWnd() override;

    // 1 when the window and its controls exist.
    int Create(CWnd* pParent, LPCSTR lpszTitle, BOOL bSmooth, BOOL bEnableCancel);
    void SetRange(int nLower, int nUpper, int nStep);
    void SetPos(int nPos);
    void SetSecondPos(int nPos);
    void EnableCancel(BOOL bEnable);
    void SetButtonText(LPCSTR lpszText);
    void SetText(LPCSTR lpszText);
    void SetSecondText(LPCSTR lpszText);
    // Dispatches what is waiting; with bEscCancels an Esc key press cancels.
    void PumpMessages(BOOL bEscCancels);
    void OnCancel();
    // In front with the keyboard: keys pressed while the busy main thread cannot take
    // them come to this window's thread.
    void TakeKeyboard();
    void RestorePosition();
    void SavePosition();
    BOOL IsCancelled() const { return m_bCancelled; }
    BOOL IsCancelEnabled() const { return m_bCancelEnabled; }
    int GetPercent() const { return m_nPercent; }

    BOOL DestroyWindow() override;

    int m_bCancelEnabled;
    int m_bCancelled;
    int m_bSavePosition;
    int m_nPos;
    int m_nPercent;
    int m_nSecondPos;
    int m_nStep;
    int m_nUpper;
    int m_nLower;
    int m_nTextLines;
    int m_nSecondTextLines;
    CString m_strTitle;
    CString m_strButtonText;
    CFont m_font;

    CStatic m_wndText;
    CStatic m_wndSecondText;
    CProgressCtrl m_wndProgress;
    CProgressCtrl m_wndSecondProgress;
    CButton m_wndButton;

protected:
    void ResetFields();
    void RecalcLayout();

    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSysCommand(UINT nID, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
