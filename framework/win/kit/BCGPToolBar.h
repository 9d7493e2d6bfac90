#pragma once
#include "bars/ToolBar.h"
#include "kit/BCGPToolbarButton.h"

#include <vector>

#ifndef AFX_DEFAULT_TOOLBAR_STYLE
#define AFX_DEFAULT_TOOLBAR_STYLE (WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_HIDE_INPLACE)
#endif

// Sent to the frame after a toolbar took its buttons from its resource
// (wParam: the resource id), so that the frame may replace buttons.
extern ORVFRAME_API const UINT BCGM_RESETTOOLBAR;
// Sent to the frame for a right click on a toolbar (wParam: the bar's window,
// lParam: the screen point, x in the low word and y in the high word).
extern ORVFRAME_API const UINT BCGM_TOOLBARMENU;

// A kit toolbar: flat buttons of an RT_TOOLBAR resource as button objects that
// the frame may replace (drop-down menu buttons among them), tooltips and
// prompts, images entered into the command manager, a vertical column when
// docked on the left or right.
class ORVFRAME_API CBCGPToolBar : public CToolBar
{
    DECLARE_DYNAMIC(CBCGPToolBar)
public:
    CBCGPToolBar();
    ~CBCGPToolBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = AFX_DEFAULT_TOOLBAR_STYLE, UINT nID = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT, DWORD dwStyle = AFX_DEFAULT_TOOLBAR_STYLE,
                  CRect rcBorders = CRect(1, 1, 1, 1), UINT nID = AFX_IDW_TOOLBAR);
    // Buttons and images of the toolbar resource; then the frame is told (BCGM_RESETTOOLBAR).
    virtual BOOL LoadToolBar(UINT uiResID, UINT uiColdResID = 0, UINT uiMenuResID = 0, BOOL bLocked = FALSE,
                             UINT uiDisabledResID = 0, UINT uiMenuDisabledResID = 0, UINT uiHotResID = 0);
    UINT GetResourceID() const { return m_uiOriginalResID; }

    // Puts a copy of the button in place of every button (or the first) with the command.
    int ReplaceButton(UINT uiCmd, const CBCGPToolbarButton& button, BOOL bAll = FALSE);
    // Inserts a copy of the button; -1 appends. The index, or -1.
    int InsertButton(const CBCGPToolbarButton& button, int iInsertAt = -1);
    CBCGPToolbarButton* GetButton(int iIndex) const;
    int GetCount() const { return static_cast<int>(m_Buttons.size()); }
    // The button's rectangle in the bar's client area.
    CRect GetButtonRect(int iIndex) const;

    void SetBarStyle(DWORD dwStyle) override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

    // The bar's button list under <section>\BCGToolBar-<id><index>.
    virtual BOOL SaveState(LPCSTR lpszProfileName, int nIndex = -1, UINT uiID = static_cast<UINT>(-1));
    static CString PASCAL GetStateKeyName(UINT uiID, int nIndex = -1);

    // Toolbar customisation: while it is on, drop-downs open nothing.
    static BOOL PASCAL IsCustomizeMode();
    static void PASCAL SetCustomizeMode(BOOL bCustomize);

protected:
    void RemoveAllButtonObjects();
    // The native button at iIndex follows its button object.
    void SyncNativeButton(int iIndex);
    void OnDropDown(NMHDR* pNMHDR, LRESULT* pResult);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    CWnd* GetFrame() const;

    std::vector<CBCGPToolbarButton*> m_Buttons;
    UINT m_uiOriginalResID;

    DECLARE_MESSAGE_MAP()
};
