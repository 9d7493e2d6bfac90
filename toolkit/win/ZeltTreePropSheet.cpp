/*
 * Adds resizing to the tree property sheet. Setters store their values, and those for the splitter
 * and the size limits also pass them on once the objects concerned exist. OnInitDialog swaps the
 * border, lets the base class build tree and frame, puts a splitter around the two and hooks the
 * layout manager last. WindowProc filters context menus, passes idle messages to the children and
 * unhooks the layout manager when the window goes.
 */
#include "ZeltTreePropSheet.h"

#include "ZeltSheetTools.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZeltTreePropSheet, CZeltTreePropSheetBase)

BEGIN_MESSAGE_MAP(CZeltTreePropSheet, CZeltTreePropSheetBase)
END_MESSAGE_MAP()

namespace {

// Control ID under which OnInitDialog creates the splitter.
const UINT splitterId = 0xE900;

} // namespace

CZeltTreePropSheet::CZeltTreePropSheet() : CZeltTreePropSheetBase() { InitMembers(); }

CZeltTreePropSheet::CZeltTreePropSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CZeltTreePropSheetBase(nIDCaption, pParentWnd, iSelectPage)
{
    InitMembers();
}

CZeltTreePropSheet::CZeltTreePropSheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CZeltTreePropSheetBase(pszCaption, pParentWnd, iSelectPage)
{
    InitMembers();
}

// Shared by all constructors, so each starts from the same defaults: a resizable sheet, a frozen
// tree pane and no size limits.
void CZeltTreePropSheet::InitMembers()
{
    m_psh.dwFlags &= ~PSH_HASHELP;
    m_bSkipEmptyPages = false;
    m_bIsResizable = true;
    m_bIsTreeResizable = true;
    m_eSizingMode = TSM_Fixed;
    m_bRealtimeSplitter = true;
    m_pResizeHook = nullptr;
    m_pSplitter = nullptr;
    m_eContextMenuMode = TPS_PropertySheetControls;
    m_sizeSheetMinimumSize = CSize(-1, -1);
    m_sizeSheetMaximumSize = CSize(-1, -1);
    m_nSplitterWidth = 5;
    m_nTreeMinimumSize = 148;
    m_nFrameMinimumSize = 148;
}

// Both objects come from the virtual factories and belong to the sheet; they stay allocated after
// the window is destroyed.
CZeltTreePropSheet::~CZeltTreePropSheet()
{
    delete m_pResizeHook;
    delete m_pSplitter;
}

bool CZeltTreePropSheet::SetIsResizable(bool bIsResizable)
{
    // OnInitDialog reads this flag once to choose the border, splitter and layout manager, so it
    // is fixed while the window exists.
    if (m_hWnd)
        return false;
    m_bIsResizable = bIsResizable;
    return true;
}

void CZeltTreePropSheet::SetMinSize(const CSize& sizeMin)
{
    m_sizeSheetMinimumSize = sizeMin;
    UpdateSheetMinimumSize();
}

void CZeltTreePropSheet::SetMaxSize(const CSize& sizeMax)
{
    m_sizeSheetMaximumSize = sizeMax;
    UpdateSheetMaximumSize();
}

bool CZeltTreePropSheet::SetPaneMinimumSize(int nPaneMinimumSize)
{
    // The splitter takes the minimum sizes in its constructor, so they can be set only before the
    // window exists.
    if (m_hWnd)
        return false;
    m_nTreeMinimumSize = m_nFrameMinimumSize = nPaneMinimumSize;
    return true;
}

int CZeltTreePropSheet::GetPaneMinimumSize() const
{
    // One number can't describe two different minimums, so -1 stands for "not equal";
    // GetPaneMinimumSizes returns both.
    return m_nTreeMinimumSize == m_nFrameMinimumSize ? m_nTreeMinimumSize : -1;
}

bool CZeltTreePropSheet::SetPaneMinimumSizes(int nTreeMinimumSize, int nFrameMinimumSize)
{
    if (m_hWnd)
        return false;
    m_nTreeMinimumSize = nTreeMinimumSize;
    m_nFrameMinimumSize = nFrameMinimumSize;
    return true;
}

void CZeltTreePropSheet::GetPaneMinimumSizes(int& nTreeMinimumSize, int& nFrameMinimumSize) const
{
    nTreeMinimumSize = m_nTreeMinimumSize;
    nFrameMinimumSize = m_nFrameMinimumSize;
}

void CZeltTreePropSheet::SetTreeIsResizable(bool bIsTreeResizable)
{
    // Stored for a splitter still to be made, and passed on at once to one that exists.
    m_bIsTreeResizable = bIsTreeResizable;
    if (m_pSplitter)
        m_pSplitter->SetAllowUserResizing(bIsTreeResizable);
}

bool CZeltTreePropSheet::SetSplitterWidth(int nSplitterWidth)
{
    if (m_hWnd)
        return false;
    m_nSplitterWidth = nSplitterWidth;
    return true;
}

void CZeltTreePropSheet::SetTreeResizingMode(enTreeSizingMode eSizingMode)
{
    m_eSizingMode = eSizingMode;
    // Only the tree's pane, the first argument, is ever frozen; the page frame's pane takes up the
    // change in size.
    if (m_pSplitter)
        m_pSplitter->SetFrozenPanes(m_eSizingMode == TSM_Fixed, false);
}

void CZeltTreePropSheet::SetRealTimeSplitter(bool bRealtime)
{
    m_bRealtimeSplitter = bRealtime;
    if (m_pSplitter)
        m_pSplitter->SetRealtime(bRealtime);
}

BOOL CZeltTreePropSheet::SetTreeWidth(int nWidth)
{
    if (nWidth < 0 || !IsSettingWidthValid())
        return FALSE;
    m_nPageTreeWidth = nWidth;
    return TRUE;
}

CTreePropSheetSplitter* CZeltTreePropSheet::CreateSplitterObject()
{
    // Two panes, tree first and page frame second; the minimum sizes follow that order.
    return new CTreePropSheetSplitter(2, m_nTreeMinimumSize, m_nFrameMinimumSize, m_nSplitterWidth);
}

CWnd* CZeltTreePropSheet::GetSplitterWnd() const { return m_pSplitter; }

CTreePropSheetSplitter* CZeltTreePropSheet::GetSplitterObject() const { return m_pSplitter; }

TreePropSheet::CTreePropSheetResizableLibHook* CZeltTreePropSheet::CreateLayoutManagerObject()
{
    return new TreePropSheet::CTreePropSheetResizableLibHook(this);
}

TreePropSheet::CTreePropSheetResizableLibHook* CZeltTreePropSheet::GetLayoutManagerObject() const
{
    return m_pResizeHook;
}

// Does nothing until the window is open and hooked, so SetMinSize may be called early;
// OnInitDialog calls this again. A negative width means that no minimum was set.
void CZeltTreePropSheet::UpdateSheetMinimumSize()
{
    if (!m_hWnd || !m_bIsResizable || !m_pResizeHook || m_sizeSheetMinimumSize.cx < 0)
        return;
    // The sheet can't get narrower than both panes and the splitter. With the defaults that is 148
    // + 148 + 5 = 301, so a requested width of 200 becomes 301.
    const int width = std::max(m_nTreeMinimumSize + m_nFrameMinimumSize + m_nSplitterWidth, (int)m_sizeSheetMinimumSize.cx);
    m_pResizeHook->SetMinTrackSize(CSize(width, m_sizeSheetMinimumSize.cy));
}

void CZeltTreePropSheet::UpdateSheetMaximumSize()
{
    if (!m_hWnd || !m_bIsResizable || !m_pResizeHook || m_sizeSheetMaximumSize.cx < 0)
        return;
    // The maximum is raised to the current minimum where it is smaller, so the two limits can't
    // cross. This needs the minimum to be set first.
    const CSize minimum = m_pResizeHook->GetMinTrackSize();
    m_pResizeHook->SetMaxTrackSize(CSize(std::max(m_sizeSheetMaximumSize.cx, minimum.cx),
                                         std::max(m_sizeSheetMaximumSize.cy, minimum.cy)));
}

void CZeltTreePropSheet::ApplySplitterSettings()
{
    m_pSplitter->SetFrozenPanes(m_eSizingMode == TSM_Fixed, false);
    m_pSplitter->SetRealtime(m_bRealtimeSplitter);
    m_pSplitter->SetAllowUserResizing(m_bIsTreeResizable);
}

BOOL CZeltTreePropSheet::OnInitDialog()
{
    // The system made the sheet; a resizable popup gets a sizing border with the same client size.
    if (m_bIsResizable && (GetStyle() & WS_POPUP)) {
        // Measured before the style changes, because the new border has another thickness.
        CRect client;
        GetClientRect(&client);
        ModifyStyle(DS_MODALFRAME, WS_POPUP | WS_THICKFRAME);
        // The window size is worked out from the old client size and the new style, so the
        // dialog's controls still fit exactly.
        CRect window = client;
        ::AdjustWindowRectEx(&window, GetStyle(), FALSE, GetExStyle());
        // SWP_FRAMECHANGED makes the system recalculate the non-client area after the style
        // change.
        SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    CZeltTreePropSheetBase::OnInitDialog();
    ZeltSetButtonTexts(this, 0, 0);
    // Tree and frame exist only after the base class has run in tree mode; a wizard or plain tab
    // sheet gets no splitter.
    if (IsTreeViewMode() && m_bIsResizable && m_pwndPageTree && m_pFrame) {
        CRect tree;
        CRect frame;
        m_pwndPageTree->GetWindowRect(&tree);
        m_pFrame->GetWnd()->GetWindowRect(&frame);
        ScreenToClient(&tree);
        ScreenToClient(&frame);
        // The splitter covers the bounding box of both windows, including the gap between them.
        CRect all;
        all.UnionRect(tree, frame);
        m_pSplitter = CreateSplitterObject();
        m_pSplitter->Create(this, all, splitterId);
        m_pSplitter->SetPane(0, m_pwndPageTree);
        m_pSplitter->SetPane(1, m_pFrame->GetWnd());
        // The widths laid out by the base class become the pane sizes, so the splitter starts with
        // the same division.
        const int sizes[2] = {tree.Width(), frame.Width()};
        ApplySplitterSettings();
        m_pSplitter->SetPaneSizes(sizes);
    }
    if (m_bIsResizable) {
        m_pResizeHook = CreateLayoutManagerObject();
        m_pResizeHook->Hook(this);
        // Minimum before maximum, since the maximum is compared with the minimum now in the hook.
        UpdateSheetMinimumSize();
        UpdateSheetMaximumSize();
    }
    return TRUE;
}

LRESULT CZeltTreePropSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CONTEXTMENU:
        if (m_eContextMenuMode == TPS_None)
            return 0;
        if (m_eContextMenuMode == TPS_PropertySheetControls) {
            // For WM_CONTEXTMENU, wParam is the window that was clicked. Menus of the tree and the
            // page frame are swallowed here; those of other windows go on to the base class.
            HWND hFrom = reinterpret_cast<HWND>(wParam);
            if ((m_pwndPageTree && hFrom == m_pwndPageTree->m_hWnd) ||
                (m_pFrame && hFrom == m_pFrame->GetWnd()->m_hWnd))
                return 0;
        }
        break;
    case WM_KICKIDLE:
        ZeltSendToDirectChildren(this, WM_KICKIDLE, wParam, lParam);
        return 0;
    case WM_NCDESTROY:
        // Unhooked while the window handle is still valid, before the base class handles the
        // window's last message.
        if (m_pResizeHook)
            m_pResizeHook->Unhook();
        break;
    default:
        break;
    }
    return CZeltTreePropSheetBase::WindowProc(message, wParam, lParam);
}
