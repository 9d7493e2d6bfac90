/*
 * Draws a honeycomb of coloured hexagons as an owner-drawn button and turns mouse input into a
 * chosen colour. The cells are built from the client size the first time that painting, tracking
 * or GetCells needs them, and a later resize does not rebuild them. m_crSelected holds the choice,
 * and MarkColor turns it into the selected flags that DrawItem reads. The parent hears of a choice
 * through WM_COMMAND and then reads the colour back.
 */
#include "ZeltColorHexagonCtrl.h"

#include "ZeltGlobalData.h"
#include "ZeltMemDC.h"

BEGIN_MESSAGE_MAP(CZeltColorHexagonCtrl, CButton)
    ON_WM_DRAWITEM_REFLECT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CZeltColorHexagonCtrl::CZeltColorHexagonCtrl() : m_bTracking(0), m_crSelected(RGB(255, 255, 255)) {}

CZeltColorHexagonCtrl::~CZeltColorHexagonCtrl()
{
    // CObArray holds plain pointers and deletes none of them, so the cells belong to this control
    // and are freed here.
    for (INT_PTR i = 0; i < m_Cells.GetSize(); ++i)
        delete static_cast<CZeltColorHexagon*>(m_Cells[i]);
    m_Cells.RemoveAll();
}

void CZeltColorHexagonCtrl::PreSubclassWindow()
{
    // The button type is a value within the type bits, not a flag, so the old type is cleared
    // first. Without BS_OWNERDRAW no WM_DRAWITEM would arrive and DrawItem would not run.
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
}

void CZeltColorHexagonCtrl::BuildCells()
{
    // Needs a window for its client size. It does nothing once cells exist, so callers can call it
    // before each use.
    if (m_Cells.GetSize() > 0 || !m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    std::vector<CZeltColorHexagon*> cells;
    CZeltColorHexagon::BuildHoneycomb(client, cells);
    for (CZeltColorHexagon* pCell : cells)
        m_Cells.Add(pCell);
    // A colour chosen before the cells existed is marked now.
    MarkColor(m_crSelected);
}

const CObArray& CZeltColorHexagonCtrl::GetCells()
{
    BuildCells();
    return m_Cells;
}

// Matches by exact colour: one that is not in the honeycomb leaves no cell marked, and one shared
// by several cells marks them all.
void CZeltColorHexagonCtrl::MarkColor(COLORREF crColor)
{
    for (INT_PTR i = 0; i < m_Cells.GetSize(); ++i) {
        CZeltColorHexagon* pCell = static_cast<CZeltColorHexagon*>(m_Cells[i]);
        pCell->m_bSelected = pCell->m_crColor == crColor;
    }
}

void CZeltColorHexagonCtrl::SelectColor(COLORREF crColor)
{
    // Stored even without a window or cells, as BuildCells marks it later. The parent is not
    // notified, so it can call this from its own handlers without a loop.
    m_crSelected = crColor;
    MarkColor(crColor);
    if (m_hWnd)
        Invalidate(FALSE);
}

// DrawItem fills the background itself, so a separate erase would only add flicker.
BOOL CZeltColorHexagonCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CZeltColorHexagonCtrl::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    BuildCells();
    CDC* pTarget = CDC::FromHandle(lpDIS->hDC);
    CRect clip;
    pTarget->GetClipBox(&clip);
    CZeltMemDC memDC(pTarget, clip);
    CDC* pDC = &memDC;
    pDC->FillSolidRect(CRect(lpDIS->rcItem), CZeltGlobalData::GetInstance()->m_clrBtnFace);
    for (INT_PTR i = 0; i < m_Cells.GetSize(); ++i) {
        CZeltColorHexagon* pCell = static_cast<CZeltColorHexagon*>(m_Cells[i]);
        // The outline takes the fill colour; the default pen would ring each cell in black.
        CPen pen(PS_SOLID, 1, pCell->m_crColor);
        CBrush brush(pCell->m_crColor);
        CPen* pOldPen = pDC->SelectObject(&pen);
        CBrush* pOldBrush = pDC->SelectObject(&brush);
        pDC->Polygon(pCell->m_Vertices, 6);
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);
    }
    CBrush* pWhite = CBrush::FromHandle((HBRUSH)::GetStockObject(WHITE_BRUSH));
    CBrush* pBlack = CBrush::FromHandle((HBRUSH)::GetStockObject(BLACK_BRUSH));
    // A second pass, because the frames reach beyond their cell and would be painted over by
    // neighbours drawn later.
    for (INT_PTR i = 0; i < m_Cells.GetSize(); ++i) {
        CZeltColorHexagon* pCell = static_cast<CZeltColorHexagon*>(m_Cells[i]);
        if (!pCell->m_bSelected)
            continue;
        POINT v[6];
        CRgn region;
        // For an m_nSize of 10 the three outlines use sizes 12, 12 and 9. The white one sits one
        // pixel higher and comes first, so the black ones lie over it.
        CZeltColorHexagon::GetVertices(pCell->m_nX, pCell->m_nY - 1, pCell->m_nSize + 2, v);
        region.CreatePolygonRgn(v, 6, ALTERNATE);
        pDC->FrameRgn(&region, pWhite, 2, 2);
        // A CRgn must be empty before it can take the next region.
        region.DeleteObject();
        CZeltColorHexagon::GetVertices(pCell->m_nX, pCell->m_nY, pCell->m_nSize + 2, v);
        region.CreatePolygonRgn(v, 6, ALTERNATE);
        pDC->FrameRgn(&region, pBlack, 1, 1);
        region.DeleteObject();
        CZeltColorHexagon::GetVertices(pCell->m_nX, pCell->m_nY, pCell->m_nSize - 1, v);
        region.CreatePolygonRgn(v, 6, ALTERNATE);
        pDC->FrameRgn(&region, pBlack, 1, 1);
        region.DeleteObject();
    }
}

// The first cell whose polygon contains the point wins. The result is -1 between cells and also
// while no cells are built, so callers run BuildCells first.
int CZeltColorHexagonCtrl::HitTest(CPoint point) const
{
    for (INT_PTR i = 0; i < m_Cells.GetSize(); ++i) {
        const CZeltColorHexagon* pCell = static_cast<const CZeltColorHexagon*>(m_Cells[i]);
        HRGN hRgn = ::CreatePolygonRgn(pCell->m_Vertices, 6, ALTERNATE);
        const BOOL bInside = ::PtInRegion(hRgn, point.x, point.y);
        ::DeleteObject(hRgn);
        if (bInside)
            return (int)i;
    }
    return -1;
}

void CZeltColorHexagonCtrl::NotifyParent(WORD wCode)
{
    // This is the message a standard button sends, so ON_BN_CLICKED entries in the parent catch
    // it. It is sent, not posted: the handler has finished when this returns.
    HWND hParent = ::GetParent(m_hWnd);
    if (hParent)
        ::SendMessageA(hParent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), wCode), reinterpret_cast<LPARAM>(m_hWnd));
}

// Serves both the press and the drag. A point outside the cells keeps the last colour, and moves
// within one colour send nothing to the parent.
void CZeltColorHexagonCtrl::Track(CPoint point)
{
    BuildCells();
    const int hit = HitTest(point);
    if (hit < 0)
        return;
    const COLORREF colour = static_cast<CZeltColorHexagon*>(m_Cells[hit])->m_crColor;
    const BOOL bChanged = colour != m_crSelected;
    // Must be stored before the notification, because the parent's handler reads GetSelectedColor.
    m_crSelected = colour;
    MarkColor(colour);
    if (bChanged) {
        NotifyParent(BN_CLICKED);
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

void CZeltColorHexagonCtrl::OnLButtonDown(UINT, CPoint point)
{
    m_bTracking = 1;
    // With the capture, a release outside the control still arrives and ends the drag.
    SetCapture();
    SetFocus();
    Track(point);
}

void CZeltColorHexagonCtrl::OnMouseMove(UINT, CPoint point)
{
    if (m_bTracking)
        Track(point);
}

void CZeltColorHexagonCtrl::OnLButtonUp(UINT, CPoint)
{
    m_bTracking = 0;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void CZeltColorHexagonCtrl::OnLButtonDblClk(UINT, CPoint point)
{
    BuildCells();
    const int hit = HitTest(point);
    if (hit < 0)
        return;
    // Notifies even when the colour is unchanged: the first press of the pair has normally set it
    // already.
    m_crSelected = static_cast<CZeltColorHexagon*>(m_Cells[hit])->m_crColor;
    MarkColor(m_crSelected);
    NotifyParent(BN_DOUBLECLICKED);
}
