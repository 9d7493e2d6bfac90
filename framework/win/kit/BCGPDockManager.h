#pragma once
#include "bars/ControlBar.h"

#include <map>

#ifndef AFX_IDW_DOCKBAR_TOP
#define AFX_IDW_DOCKBAR_TOP    0xE81B
#define AFX_IDW_DOCKBAR_LEFT   0xE81C
#define AFX_IDW_DOCKBAR_RIGHT  0xE81D
#define AFX_IDW_DOCKBAR_BOTTOM 0xE81E
#endif

// Where a kit frame's bars go. From the outside in: status bars at the bottom,
// the docked toolbars (menu bar among them) by their sides in the order they
// were docked, the caption bar below them, then the docking panes in the order
// they were docked; the rest is the view's. Also keeps the stored layout: the
// visibility of every bar under <section>\BCGPBaseControlBar-<id>.
class ORVFRAME_API CBCGPDockManager
{
public:
    CBCGPDockManager();
    ~CBCGPDockManager();

    void EnableDocking(DWORD dwDockStyle) { m_dwEnabledAlign = dwDockStyle & CBRS_ALIGN_ANY; }
    DWORD GetEnabledAlignment() const { return m_dwEnabledAlign; }
    // Docks the bar on the side named by nDockBarID, else on the side its style
    // names when allowed, else on the first side it may dock on. FALSE when it may dock nowhere.
    BOOL DockControlBar(CControlBar* pBar, UINT nDockBarID = 0);
    BOOL IsDocked(const CControlBar* pBar) const;
    // CBRS_ALIGN_LEFT, _TOP, _RIGHT or _BOTTOM of a docked bar; 0 otherwise.
    DWORD GetDockedAlignment(const CControlBar* pBar) const;
    void RemoveControlBar(const CControlBar* pBar);
    void Clear() { m_docked.clear(); }

    // Places the visible bars that are children of pFrame inside rect, which
    // becomes what they leave.
    void LayoutBars(CWnd* pFrame, CRect& rect);

    BOOL SaveState(CWnd* pFrame, LPCSTR lpszSectionPath);
    BOOL LoadState(CWnd* pFrame, LPCSTR lpszSectionPath);

private:
    struct Docked
    {
        DWORD dwAlign;
        int nOrder;
    };
    // 0 status bar, 1 toolbar, 2 caption bar, 3 pane; -1 not laid out.
    int LayerOf(CControlBar* pBar) const;
    static void PlaceBar(CControlBar* pBar, DWORD dwAlign, CRect& rect);

    std::map<const CControlBar*, Docked> m_docked;
    DWORD m_dwEnabledAlign;
    int m_nNextOrder;
};
