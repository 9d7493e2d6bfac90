/*
 * Base button of a kit toolbar: it stores command, image and text and leaves a click unhandled for
 * derived buttons to override.
 */
#include "kit/BCGPToolbarButton.h"

IMPLEMENT_DYNCREATE(CBCGPToolbarButton, CObject)

CBCGPToolbarButton::CBCGPToolbarButton() : CBCGPToolbarButton(0, -1) {}

CBCGPToolbarButton::CBCGPToolbarButton(UINT uiID, int iImage, LPCSTR lpszText, BOOL bUserButton, BOOL bLocked)
    : m_nID(uiID), m_iImage(iImage), m_strText(lpszText ? lpszText : ""), m_nStyle(0), m_bUserButton(bUserButton),
      m_bLocked(bLocked), m_bText(lpszText && *lpszText), m_bImage(iImage >= 0), m_rect(0, 0, 0, 0),
      m_pParentBar(nullptr)
{
}

CBCGPToolbarButton::~CBCGPToolbarButton() = default;

// The rectangle and the parent bar stay as they are, since they belong to the button's place in
// one bar.
void CBCGPToolbarButton::CopyFrom(const CBCGPToolbarButton& src)
{
    m_nID = src.m_nID;
    m_iImage = src.m_iImage;
    m_strText = src.m_strText;
    m_nStyle = src.m_nStyle;
    m_bUserButton = src.m_bUserButton;
    m_bLocked = src.m_bLocked;
    m_bText = src.m_bText;
    m_bImage = src.m_bImage;
}

BOOL CBCGPToolbarButton::OnClick(CWnd*, BOOL)
{
    return FALSE;
}
