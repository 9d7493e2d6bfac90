/*
 * Draws a one-pixel frame in the non-client area and lights it while the mouse is over an edit
 * that is not read-only. Mouse messages feed the mouse manager, whose state OnNcPaint reads.
 */
#include "ZeltEdit.h"

#include "ZeltFlatBorder.h"
#include "ZeltGlobalData.h"

IMPLEMENT_DYNCREATE(CZeltEdit, CEdit)

BEGIN_MESSAGE_MAP(CZeltEdit, CEdit)
    ON_WM_NCPAINT()
    ON_WM_MOUSEMOVE()
    AFX_WM(WM_MOUSELEAVE, wv_v, W_v_v, OnMouseOut)
END_MESSAGE_MAP()

CZeltEdit::CZeltEdit() : m_bXPStyle(CZeltGlobalData::GetInstance()->m_bOfficeXPStyle) {}

CZeltEdit::~CZeltEdit() = default;

void CZeltEdit::PreSubclassWindow()
{
    if (m_bXPStyle)
        ZeltSwitchFlatBorder(m_hWnd, TRUE);
    m_MouseManager.Init(m_hWnd, CZeltMouseManager::MM_FRAMECHANGED);
    CEdit::PreSubclassWindow();
}

void CZeltEdit::OnNcPaint()
{
    // The system paints first, since its non-client drawing would otherwise cover the flat frame.
    Default();
    if (!m_bXPStyle)
        return;
    const BOOL bHot = m_MouseManager.MouseOver() && !(GetStyle() & ES_READONLY);
    ZeltPaintFlatFrame(m_hWnd, bHot);
}

void CZeltEdit::OnMouseMove(UINT, CPoint)
{
    if (m_bXPStyle && !(GetStyle() & ES_READONLY))
        m_MouseManager.OnMouseMove();
    Default();
}

void CZeltEdit::OnMouseOut()
{
    if (m_bXPStyle && !(GetStyle() & ES_READONLY))
        m_MouseManager.OnMouseOut();
    Default();
}

void CZeltEdit::SetXPStyle(BOOL bXPStyle)
{
    if ((bXPStyle != 0) == (m_bXPStyle != 0))
        return;
    m_bXPStyle = bXPStyle ? 1 : 0;
    // Without a window only the flag is kept; PreSubclassWindow applies the flat border once there
    // is one.
    if (!m_hWnd)
        return;
    ZeltSwitchFlatBorder(m_hWnd, m_bXPStyle);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
}
