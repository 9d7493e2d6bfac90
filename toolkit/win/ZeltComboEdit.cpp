/*
 * Passes focus loss and mouse moves on to the owning combo box, which draws the frame around both.
 * Each handler runs Default first and then acts only in the flat look.
 */
#include "ZeltComboEdit.h"

#include "ZeltComboBox.h"
#include "ZeltGlobalData.h"

BEGIN_MESSAGE_MAP(CZeltComboEdit, CEdit)
    ON_WM_KILLFOCUS()
    ON_WM_MOUSEMOVE()
    AFX_WM(WM_MOUSELEAVE, wv_v, W_v_v, OnMouseOut)
END_MESSAGE_MAP()

CZeltComboEdit::CZeltComboEdit() : m_bXPStyle(CZeltGlobalData::GetInstance()->m_bOfficeXPStyle) {}

CZeltComboEdit::~CZeltComboEdit() = default;

CZeltComboBox* CZeltComboEdit::GetComboBox()
{
    // Gives null when the parent has no permanent window object or is of another class; the
    // handlers then do nothing beyond Default.
    CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
    return dynamic_cast<CZeltComboBox*>(pParent);
}

void CZeltComboEdit::OnKillFocus(CWnd*)
{
    Default();
    CZeltComboBox* pCombo = GetComboBox();
    if (pCombo && m_bXPStyle)
        pCombo->Invalidate(FALSE);
}

void CZeltComboEdit::OnMouseMove(UINT, CPoint)
{
    Default();
    CZeltComboBox* pCombo = GetComboBox();
    if (pCombo && m_bXPStyle)
        pCombo->GetMouseManager().OnMouseMove(m_hWnd);
}

void CZeltComboEdit::OnMouseOut()
{
    Default();
    CZeltComboBox* pCombo = GetComboBox();
    if (pCombo && m_bXPStyle)
        pCombo->GetMouseManager().OnMouseOut(m_hWnd);
}
