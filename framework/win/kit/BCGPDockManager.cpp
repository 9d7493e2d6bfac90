/*
 * Records on which side each bar is docked and shares out the frame's client area among its bars.
 * DockControlBar only notes the side and a running number; bars move when LayoutBars sorts the
 * visible ones and lets PlaceBar cut each one's strip from the remaining rectangle. The map holds
 * plain pointers as keys and does not own the bars. SaveState and LoadState walk the frame's child
 * bars, docked or not, and use one registry key per control id.
 */
#include "kit/BCGPDockManager.h"

#include "bars/StatusBar.h"
#include "kit/BCGPBaseControlBar.h"
#include "kit/BCGPCaptionBar.h"
#include "kit/BCGPDockingControlBar.h"
#include "kit/BCGPToolBar.h"

#include <algorithm>
#include <vector>

namespace {

// The frame's child bars in z-order (the order they were made).
std::vector<CControlBar*> ChildBars(CWnd* pFrame)
{
    std::vector<CControlBar*> bars;
    // Without a frame window the list is empty; given a section path, SaveState then returns TRUE
    // and LoadState FALSE.
    if (!pFrame || !pFrame->m_hWnd)
        return bars;
    for (HWND child = ::GetWindow(pFrame->m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (CControlBar* bar = dynamic_cast<CControlBar*>(CWnd::FromHandlePermanent(child)))
            bars.push_back(bar);
    return bars;
}

CString KeyPath(LPCSTR lpszSectionPath, UINT nID)
{
    CString path = lpszSectionPath;
    // The separator is added only when missing, so a section path with or without a closing
    // backslash leads to the same key.
    if (!path.IsEmpty() && path[path.GetLength() - 1] != '\\')
        path += "\\";
    return path + CBCGPBaseControlBar::GetStateKeyName(nID);
}

} // namespace

CBCGPDockManager::CBCGPDockManager() : m_dwEnabledAlign(0), m_nNextOrder(0) {}

CBCGPDockManager::~CBCGPDockManager() = default;

BOOL CBCGPDockManager::DockControlBar(CControlBar* pBar, UINT nDockBarID)
{
    if (!pBar || !pBar->m_hWnd)
        return FALSE;
    DWORD allowed = pBar->m_dwDockStyle & CBRS_ALIGN_ANY;
    // Zero means that the frame sets no limit, so the bar's own dock style decides alone.
    if (m_dwEnabledAlign)
        allowed &= m_dwEnabledAlign;
    DWORD align = 0;
    switch (nDockBarID)
    {
    case AFX_IDW_DOCKBAR_TOP:
        align = CBRS_ALIGN_TOP;
        break;
    case AFX_IDW_DOCKBAR_BOTTOM:
        align = CBRS_ALIGN_BOTTOM;
        break;
    case AFX_IDW_DOCKBAR_LEFT:
        align = CBRS_ALIGN_LEFT;
        break;
    case AFX_IDW_DOCKBAR_RIGHT:
        align = CBRS_ALIGN_RIGHT;
        break;
    default:
        break;
    }
    // A side that is not allowed becomes zero here and leaves the choice to the loops below. If
    // bottom is asked for, but only left and right are allowed and the bar's style names neither,
    // the second loop picks left.
    align &= allowed;
    if (!align)
    {
        const DWORD preferred = pBar->GetBarStyle() & allowed;
        const DWORD order[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};
        for (DWORD side : order)
            if (preferred & side)
            {
                align = side;
                break;
            }
        for (DWORD side : order)
            if (!align && (allowed & side))
                align = side;
    }
    if (!align)
        return FALSE;
    // Docking a bar again overwrites its entry with a higher number, so it goes behind the bars of
    // its layer that were docked before.
    m_docked[pBar] = Docked{align, m_nNextOrder++};
    pBar->SetBarStyle((pBar->GetBarStyle() & ~(CBRS_ALIGN_ANY | CBRS_FLOATING)) | align);
    pBar->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

BOOL CBCGPDockManager::IsDocked(const CControlBar* pBar) const
{
    return m_docked.count(pBar) != 0;
}

DWORD CBCGPDockManager::GetDockedAlignment(const CControlBar* pBar) const
{
    const auto found = m_docked.find(pBar);
    return found == m_docked.end() ? 0 : found->second.dwAlign;
}

void CBCGPDockManager::RemoveControlBar(const CControlBar* pBar)
{
    m_docked.erase(pBar);
}

int CBCGPDockManager::LayerOf(CControlBar* pBar) const
{
    // Status and caption bars are tested before IsDocked because they get a place without being
    // docked; other bars need an entry in the map.
    if (dynamic_cast<CStatusBar*>(pBar))
        return 0;
    if (dynamic_cast<CBCGPCaptionBar*>(pBar))
        return 2;
    if (!IsDocked(pBar))
        return -1;
    return dynamic_cast<CBCGPDockingControlBar*>(pBar) ? 3 : 1;
}

// Takes a strip off one side of rect and leaves the remainder in rect. The bar decides only the
// thickness, its height at top or bottom and its width at left or right; the length is that of
// rect. A bar 30 high at the top of a rect from 0 to 600 gets 0 to 30 and leaves 30 to 600; if
// only 20 are left, it is cut to 20.
void CBCGPDockManager::PlaceBar(CControlBar* pBar, DWORD dwAlign, CRect& rect)
{
    const BOOL horizontal = (dwAlign & CBRS_ORIENT_HORZ) != 0;
    const CSize size = pBar->CalcFixedLayout(TRUE, horizontal);
    CRect place = rect;
    if (dwAlign & CBRS_ALIGN_TOP)
    {
        place.bottom = std::min(rect.bottom, rect.top + size.cy);
        rect.top = place.bottom;
    }
    else if (dwAlign & CBRS_ALIGN_BOTTOM)
    {
        place.top = std::max(rect.top, rect.bottom - size.cy);
        rect.bottom = place.top;
    }
    else if (dwAlign & CBRS_ALIGN_LEFT)
    {
        place.right = std::min(rect.right, rect.left + size.cx);
        rect.left = place.right;
    }
    else
    {
        place.left = std::max(rect.left, rect.right - size.cx);
        rect.right = place.left;
    }
    pBar->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CBCGPDockManager::LayoutBars(CWnd* pFrame, CRect& rect)
{
    struct Entry
    {
        CControlBar* bar;
        int layer;
        int order;
        DWORD align;
    };
    std::vector<Entry> entries;
    int zOrder = 0;
    for (CControlBar* bar : ChildBars(pFrame))
    {
        ++zOrder;
        if (!(bar->GetStyle() & WS_VISIBLE))
            continue;
        const int layer = LayerOf(bar);
        if (layer < 0)
            continue;
        const auto docked = m_docked.find(bar);
        // A status or caption bar that was docked keeps its docked side; otherwise it goes to the
        // bottom or the top, in z-order.
        if (docked != m_docked.end())
            entries.push_back({bar, layer, docked->second.nOrder, docked->second.dwAlign});
        else
            entries.push_back({bar, layer, zOrder, layer == 0 ? DWORD(CBRS_ALIGN_BOTTOM) : DWORD(CBRS_ALIGN_TOP)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    for (const Entry& entry : entries)
        PlaceBar(entry.bar, entry.align, rect);
}

BOOL CBCGPDockManager::SaveState(CWnd* pFrame, LPCSTR lpszSectionPath)
{
    if (!lpszSectionPath)
        return FALSE;
    BOOL ok = TRUE;
    for (CControlBar* bar : ChildBars(pFrame))
    {
        const UINT nID = static_cast<UINT>(bar->GetDlgCtrlID());
        HKEY key = nullptr;
        if (::RegCreateKeyExA(HKEY_CURRENT_USER, KeyPath(lpszSectionPath, nID), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                              nullptr) != ERROR_SUCCESS)
        {
            // A bar that fails does not stop the others; the result only tells that something was
            // not stored.
            ok = FALSE;
            continue;
        }
        // The bar's own style bit is read because IsWindowVisible would also answer FALSE while
        // the frame is hidden.
        const DWORD visible = (bar->GetStyle() & WS_VISIBLE) ? 1 : 0;
        ok &= ::RegSetValueExA(key, "IsVisible", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&visible),
                               sizeof visible) == ERROR_SUCCESS;
        ::RegCloseKey(key);
        if (CBCGPToolBar* toolBar = dynamic_cast<CBCGPToolBar*>(bar))
            ok &= toolBar->SaveState(lpszSectionPath);
    }
    return ok;
}

BOOL CBCGPDockManager::LoadState(CWnd* pFrame, LPCSTR lpszSectionPath)
{
    if (!lpszSectionPath)
        return FALSE;
    BOOL found = FALSE;
    for (CControlBar* bar : ChildBars(pFrame))
    {
        HKEY key = nullptr;
        if (::RegOpenKeyExA(HKEY_CURRENT_USER, KeyPath(lpszSectionPath, static_cast<UINT>(bar->GetDlgCtrlID())), 0,
                            KEY_READ, &key) != ERROR_SUCCESS)
            continue;
        DWORD visible = 0, type = 0, size = sizeof visible;
        if (::RegQueryValueExA(key, "IsVisible", nullptr, &type, reinterpret_cast<BYTE*>(&visible), &size) ==
                ERROR_SUCCESS &&
            type == REG_DWORD)
        {
            // This does not lay out the frame; CBCGPFrameWnd::LoadBarState does so afterwards.
            bar->ShowWindow(visible ? SW_SHOWNOACTIVATE : SW_HIDE);
            found = TRUE;
        }
        ::RegCloseKey(key);
    }
    return found;
}
