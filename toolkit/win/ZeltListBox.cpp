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
    if (m_bXPStyle) {
        ZeltSwitchFlatBorder(m_hWnd, TRUE);
        m_MouseManager.Init(m_hWnd, CZeltMouseManager::MM_FRAMECHANGED);
    }
    CListBox::PreSubclassWindow();
}

void CZeltListBox::SetXPStyle(BOOL bXPStyle)
{
    if ((bXPStyle != 0) == (m_bXPStyle != 0))
        return;
    m_bXPStyle = bXPStyle ? 1 : 0;
    if (!m_hWnd)
        return;
    ZeltSwitchFlatBorder(m_hWnd, m_bXPStyle);
    if (m_bXPStyle)
        m_MouseManager.Init(m_hWnd, CZeltMouseManager::MM_FRAMECHANGED);
    Invalidate();
}

void CZeltListBox::OnNcPaint()
{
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
