#include "ZeltTreeCtrl.h"

#include "ZeltFlatBorder.h"
#include "ZeltGlobalData.h"

BEGIN_MESSAGE_MAP(CZeltTreeCtrl, CTreeCtrl)
    ON_WM_CREATE()
    ON_WM_NCPAINT()
    ON_WM_MOUSEMOVE()
    AFX_WM(WM_MOUSELEAVE, wv_v, W_v_v, OnMouseOut)
END_MESSAGE_MAP()

CZeltTreeCtrl::CZeltTreeCtrl() : m_bXPStyle(CZeltGlobalData::GetInstance()->m_bOfficeXPStyle) {}

CZeltTreeCtrl::~CZeltTreeCtrl() = default;

void CZeltTreeCtrl::PreSubclassWindow()
{
    if (m_bXPStyle) {
        ZeltSwitchFlatBorder(m_hWnd, TRUE);
        m_MouseManager.Init(m_hWnd, CZeltMouseManager::MM_FRAMECHANGED);
    }
    CTreeCtrl::PreSubclassWindow();
}

int CZeltTreeCtrl::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1)
        return -1;
    if (m_bXPStyle) {
        ZeltSwitchFlatBorder(m_hWnd, TRUE);
        m_MouseManager.Init(m_hWnd, CZeltMouseManager::MM_FRAMECHANGED);
    }
    return 0;
}

void CZeltTreeCtrl::SetXPStyle(BOOL bXPStyle)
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

void CZeltTreeCtrl::OnNcPaint()
{
    Default();
    if (m_bXPStyle)
        ZeltPaintFlatFrame(m_hWnd, m_MouseManager.MouseOver());
}

void CZeltTreeCtrl::OnMouseMove(UINT, CPoint)
{
    if (m_bXPStyle)
        m_MouseManager.OnMouseMove();
    Default();
}

void CZeltTreeCtrl::OnMouseOut()
{
    if (m_bXPStyle)
        m_MouseManager.OnMouseOut();
    Default();
}
