/*
 * Draws the flat frame of a tree control, which appears only while m_bXPStyle is set. The flag
 * starts from the global Office XP setting, and the frame is attached both when an existing window
 * is subclassed and after WM_CREATE. Mouse messages update the hover state in m_MouseManager,
 * which OnNcPaint then reads.
 */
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
    if (m_bXPStyle)
        ZeltAttachFlatFrame(m_hWnd, m_MouseManager);
    CTreeCtrl::PreSubclassWindow();
}

int CZeltTreeCtrl::OnCreate(LPCREATESTRUCT)
{
    // The control's own WM_CREATE must succeed before a frame is attached.
    if (Default() == -1)
        return -1;
    if (m_bXPStyle)
        ZeltAttachFlatFrame(m_hWnd, m_MouseManager);
    return 0;
}

void CZeltTreeCtrl::SetXPStyle(BOOL bXPStyle)
{
    if (ZeltSetFlatFrameStyle(m_hWnd, m_MouseManager, m_bXPStyle, bXPStyle))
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
