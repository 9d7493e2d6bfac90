/*
 * Keeps the caption, icon and message of a page frame and paints them. The setters store a value
 * and call Repaint, which invalidates the window that the derived class returns from GetWnd. That
 * class calls Draw when it paints, and Draw takes its rectangles from CalcCaptionArea and
 * CalcMsgArea, which divide the client area between them.
 */
#include "treesheet/PropPageFrame.h"

#include "gdi/DC.h"

namespace TreePropSheet {

CPropPageFrame::CPropPageFrame()
    : m_bShowCaption(FALSE), m_nCaptionHeight(0), m_hCaptionIcon(nullptr),
      m_dwMsgFormat(DT_CENTER | DT_VCENTER | DT_NOPREFIX | DT_SINGLELINE)
{
}

CPropPageFrame::~CPropPageFrame()
{
    if (m_hCaptionIcon)
        ::DestroyIcon(m_hCaptionIcon);
}

void CPropPageFrame::Repaint()
{
    CWnd* pWnd = GetWnd();
    // The setters may run before the window is created; the values are then just kept for the
    // first paint.
    if (pWnd && AfxGetSafeHwnd(pWnd))
        pWnd->Invalidate();
}

void CPropPageFrame::ShowCaption(BOOL bEnable)
{
    m_bShowCaption = bEnable;
    Repaint();
}

void CPropPageFrame::SetCaptionHeight(int nCaptionHeight)
{
    m_nCaptionHeight = nCaptionHeight;
    Repaint();
}

void CPropPageFrame::SetCaption(LPCSTR lpszCaption, HICON hIcon)
{
    m_strCaption = lpszCaption ? lpszCaption : "";
    // Passing the current icon again must not destroy it, as it stays in use. A null hIcon frees
    // the old one and leaves the caption without an icon.
    if (m_hCaptionIcon && m_hCaptionIcon != hIcon)
        ::DestroyIcon(m_hCaptionIcon);
    m_hCaptionIcon = hIcon;
    Repaint();
}

CString CPropPageFrame::GetCaption(HICON* pIcon) const
{
    // The icon is lent: the frame still destroys it, so the caller must not.
    if (pIcon)
        *pIcon = m_hCaptionIcon;
    return m_strCaption;
}

void CPropPageFrame::SetMsgText(LPCSTR lpszMsg)
{
    m_strMsg = lpszMsg ? lpszMsg : "";
    Repaint();
}

DWORD CPropPageFrame::SetMsgFormat(DWORD dwFormat)
{
    const DWORD previous = m_dwMsgFormat;
    m_dwMsgFormat = dwFormat;
    Repaint();
    return previous;
}

CRect CPropPageFrame::CalcCaptionArea() const
{
    CWnd* pWnd = const_cast<CPropPageFrame*>(this)->GetWnd();
    CRect rect(0, 0, 0, 0);
    if (pWnd && AfxGetSafeHwnd(pWnd))
        pWnd->GetClientRect(&rect);
    // A hidden caption gives a band of zero height at the top.
    rect.bottom = m_bShowCaption ? rect.top + m_nCaptionHeight : rect.top;
    return rect;
}

CRect CPropPageFrame::CalcMsgArea() const
{
    CWnd* pWnd = const_cast<CPropPageFrame*>(this)->GetWnd();
    CRect rect(0, 0, 0, 0);
    if (pWnd && AfxGetSafeHwnd(pWnd))
        pWnd->GetClientRect(&rect);
    // In a client area 200 high with a caption of 20, the band takes 0 to 20 and the message 20 to
    // 200.
    if (m_bShowCaption)
        rect.top += m_nCaptionHeight;
    return rect;
}

void CPropPageFrame::Draw(CDC* pDC)
{
    // Unlike Repaint, this needs an existing window.
    CWnd* pWnd = GetWnd();
    CRect client;
    pWnd->GetClientRect(&client);
    // Covers the whole client area, so the window needs no background erase of its own.
    pDC->FillSolidRect(client, ::GetSysColor(COLOR_BTNFACE));
    // The stock font needs no deletion, but the old font has to be selected back before the DC is
    // given up.
    HGDIOBJ hOldFont = ::SelectObject(pDC->m_hDC, ::GetStockObject(DEFAULT_GUI_FONT));
    pDC->SetBkMode(TRANSPARENT);
    if (m_bShowCaption && m_nCaptionHeight > 0) {
        CRect caption = CalcCaptionArea();
        pDC->FillSolidRect(caption, ::GetSysColor(COLOR_BTNSHADOW));
        CRect text = caption;
        text.left += 4;
        // The 16-pixel icon is centred in the band, 2 pixels down when the height is 20. The text
        // then starts at 24 instead of 4, which leaves a gap of 4 after the icon.
        if (m_hCaptionIcon) {
            ::DrawIconEx(pDC->m_hDC, text.left, caption.top + (caption.Height() - 16) / 2, m_hCaptionIcon, 16, 16, 0,
                         nullptr, DI_NORMAL);
            text.left += 20;
        }
        pDC->SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
        pDC->DrawText(m_strCaption, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    if (!m_strMsg.IsEmpty()) {
        CRect msg = CalcMsgArea();
        pDC->SetTextColor(::GetSysColor(COLOR_GRAYTEXT));
        pDC->DrawText(m_strMsg, msg, m_dwMsgFormat);
    }
    ::SelectObject(pDC->m_hDC, hOldFont);
}

} // namespace TreePropSheet
