#pragma once
#include "wnd/Wnd.h"

// Styles of control bars.
#define CBRS_ALIGN_LEFT   0x1000L
#define CBRS_ALIGN_TOP    0x2000L
#define CBRS_ALIGN_RIGHT  0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY    0xF000L
#define CBRS_BORDER_LEFT   0x0100L
#define CBRS_BORDER_TOP    0x0200L
#define CBRS_BORDER_RIGHT  0x0400L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_BORDER_ANY    0x0F00L
#define CBRS_TOOLTIPS    0x0010L
#define CBRS_FLYBY       0x0020L
#define CBRS_FLOAT_MULTI 0x0040L
#define CBRS_BORDER_3D   0x0080L
#define CBRS_HIDE_INPLACE 0x0008L
#define CBRS_SIZE_DYNAMIC 0x0004L
#define CBRS_SIZE_FIXED  0x0002L
#define CBRS_FLOATING    0x0001L
#define CBRS_GRIPPER     0x00400000L
#define CBRS_ORIENT_HORZ (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
#define CBRS_ALL         0x0040FFFFL
#define CBRS_NOALIGN     0x00000000L
#define CBRS_LEFT   (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP    (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT  (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)

#define AFX_IDW_CONTROLBAR_FIRST 0xE800
#define AFX_IDW_TOOLBAR          0xE800
#define AFX_IDW_STATUS_BAR       0xE801

// A bar of tools or panes along a window's side: styles and borders, the idle
// update of its items through its owner, prompts of the item under the mouse.
class ORVFRAME_API CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    ~CControlBar() override;

    DWORD GetBarStyle() const { return m_dwStyle; }
    virtual void SetBarStyle(DWORD dwStyle);
    void SetBorders(int cxLeft = 0, int cyTop = 0, int cxRight = 0, int cyBottom = 0);
    CRect GetBorders() const { return CRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder); }
    int GetCount() const { return m_nCount; }
    void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle; }
    // The bar's own visibility, also while its frame is hidden.
    BOOL IsVisible() const { return (GetStyle() & WS_VISIBLE) != 0; }
    // The size the bar wants along its side.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // With bStretch the size runs the whole length of its side.
    static CSize PASCAL Stretched(CSize size, BOOL bStretch, BOOL bHorz);

    // Sets the bar's items from the owner's update handlers.
    virtual void OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHndler) = 0;
    // The window that receives the bar's commands, prompts and updates.
    CWnd* GetCommandTarget() const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    DWORD m_dwStyle;
    DWORD m_dwDockStyle;
    int m_cxLeftBorder, m_cxRightBorder, m_cyTopBorder, m_cyBottomBorder;
    int m_nCount;
    UINT m_nStateFlags;
    // The id last shown as a prompt (0 none).
    UINT m_nFlyById;

protected:
    // Tells the owner the prompt of nID (0: the idle prompt).
    void SetFlyByPrompt(UINT nID);
    // The tooltip of an id: the part of its string after the first line feed.
    static BOOL PASCAL GetToolTipText(UINT nID, CString& rText);
    LRESULT OnNeedText(NMHDR* pNMHDR);
    BOOL OwnerGivesTip(WPARAM wParam, NMHDR* pNMHDR);
};
