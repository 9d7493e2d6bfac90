/*
 * Puts a flat frame around a native list box. Mouse moves and leaves feed m_MouseManager while the
 * flat style is on, and OnNcPaint passes its MouseOver state to the frame painter.
 */
#include "ZeltListBox.h"

#include "ZeltFlatBorder.h"
#include "ZeltGlobalData.h"

BEGIN_MESSAGE_MAP(CZeltListBox, CListBox)
    ON_WM_NCPAINT()
    ON_WM_MOUSEMOVE()
    AFX_WM(WM_MOUSELEAVE, wv_v, W_v_v, OnMouseOut)
END_MESSAGE_MAP()

CZeltListBox::CZeltListBox() : m_bXPStyle(CZeltGlobalData::GetInstance()->m_bOfficeXPStyle) {}

CZeltListBox::~CZeltListBox() = default;

void CZeltListBox::PreSubclassWindow()
{
    if (m_bXPStyle)
        ZeltAttachFlatFrame(m_hWnd, m_MouseManager);
    CListBox::PreSubclassWindow();
}

void CZeltListBox::SetXPStyle(BOOL bXPStyle)
{
    if (ZeltSetFlatFrameStyle(m_hWnd, m_MouseManager, m_bXPStyle, bXPStyle))
        Invalidate();
}

void CZeltListBox::OnNcPaint()
{
    // The native frame and scroll bars are painted first, so the flat frame ends up on top.
    Default();
    if (m_bXPStyle)
        ZeltPaintFlatFrame(m_hWnd, m_MouseManager.MouseOver());
}

void CZeltListBox::OnMouseMove(UINT, CPoint)
{
    if (m_bXPStyle)
        m_MouseManager.OnMouseMove();
    Default();
}

void CZeltListBox::OnMouseOut()
{
    if (m_bXPStyle)
        m_MouseManager.OnMouseOut();
    Default();
}
