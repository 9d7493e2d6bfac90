#pragma once
#include "bars/ControlBar.h"

// Styles of toolbar buttons.
#define TBBS_BUTTON     MAKELONG(TBSTYLE_BUTTON, 0)
#define TBBS_SEPARATOR  MAKELONG(TBSTYLE_SEP, 0)
#define TBBS_CHECKBOX   MAKELONG(TBSTYLE_CHECK, 0)
#define TBBS_GROUP      MAKELONG(TBSTYLE_GROUP, 0)
#define TBBS_CHECKGROUP MAKELONG(TBSTYLE_CHECKGROUP, 0)
#define TBBS_DROPDOWN   MAKELONG(TBSTYLE_DROPDOWN, 0)
#define TBBS_AUTOSIZE   MAKELONG(TBSTYLE_AUTOSIZE, 0)
#define TBBS_CHECKED        MAKELONG(0, TBSTATE_CHECKED)
#define TBBS_INDETERMINATE  MAKELONG(0, TBSTATE_INDETERMINATE)
#define TBBS_DISABLED       MAKELONG(0, TBSTATE_ENABLED)
#define TBBS_PRESSED        MAKELONG(0, TBSTATE_PRESSED)
#define TBBS_HIDDEN         MAKELONG(0, TBSTATE_HIDDEN)
#define TBBS_WRAPPED        MAKELONG(0, TBSTATE_WRAP)

// A toolbar: buttons from an RT_TOOLBAR resource (or a list of ids) and its
// bitmap, enabled and checked by the owner's update handlers at idle.
class ORVFRAME_API CToolBar : public CControlBar
{
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                  CRect rcBorders = CRect(0, 0, 0, 0), UINT nID = AFX_IDW_TOOLBAR);
    // The buttons of the RT_TOOLBAR resource and the bitmap of the same id, found through the chain.
    BOOL LoadToolBar(UINT nIDResource);
    BOOL LoadToolBar(LPCSTR lpszResourceName);
    BOOL LoadBitmap(UINT nIDResource);
    BOOL LoadBitmap(LPCSTR lpszResourceName);
    BOOL SetBitmap(HBITMAP hbmImageWell);
    // Adds the bitmap as the image well, or replaces the one there; the bar owns it.
    BOOL AddReplaceBitmap(HBITMAP hbmImageWell);
    // lpIDArray null: nIDCount empty buttons; ID_SEPARATOR (0) makes a separator.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    void SetHeight(int cyHeight);

    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    BOOL SetButtonText(int nIndex, LPCSTR lpszText);
    CString GetButtonText(int nIndex) const;
    int GetCount() const;

    void OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHndler) override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFOA* pTI) const override;

    CSize m_sizeButton;
    CSize m_sizeImage;
    HBITMAP m_hbmImageWell;
    HINSTANCE m_hInstImageWell;
    HRSRC m_hRsrcImageWell;
    LPCSTR m_lpszResourceName;

protected:
    // Buttons and sizes from the RT_TOOLBAR resource, found through the chain.
    BOOL SetButtonsFromResource(LPCSTR lpszResourceName, BOOL bCheckVersion);
    BOOL GetButton(int nIndex, TBBUTTON* pButton) const;
    void SetButton(int nIndex, const TBBUTTON* pButton);
};
