#pragma once

#include "FenwrightExport.h"
#include "OrvWin.h"

#include <vector>

#ifndef SBPS_NOBORDERS
#define SBPS_NORMAL 0x0000
#define SBPS_NOBORDERS SBT_NOBORDERS
#define SBPS_POPOUT SBT_POPOUT
#define SBPS_DISABLED 0x04000000
#define SBPS_STRETCH 0x08000000
#endif
#ifndef AFX_IDW_STATUS_BAR
#define AFX_IDW_STATUS_BAR 0xE801
#endif
#ifndef ID_SEPARATOR
#define ID_SEPARATOR 0
#endif

// A status bar with flat panes and a drawn size grip. Pane 0 keeps the common
// control's look; every further pane is framed and its text drawn by the bar.
class FENWRIGHT_API CZeltStatusBar : public CWnd
{
    DECLARE_DYNAMIC(CZeltStatusBar)
public:
    CZeltStatusBar();
    ~CZeltStatusBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE, UINT nID = AFX_IDW_STATUS_BAR);
    // Panes from string ids (ID_SEPARATOR: an empty pane); every pane gets
    // SBPS_NOBORDERS and the bar a minimum height of 20.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int GetCount() const;
    UINT GetItemID(int nIndex) const;
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;

protected:
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void UpdateParts();

    struct Pane
    {
        UINT nID;
        UINT nStyle;
        int cxWidth;
        CString strText;
    };
    std::vector<Pane> m_Panes;
    CFont m_GripFont;

    DECLARE_MESSAGE_MAP()
};
