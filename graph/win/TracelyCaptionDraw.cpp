// Measuring and drawing of a subplot's caption.
#include "TracelyCaption.h"

#include "PlumeriaResource.h"
#include "TracelyLanguage.h"
#include "TracelyCaptionPropPage.h"
#include "TracelyPropertySheet.h"

#include "TracelyFontSelector.h"
#include "ZeltPenSelector.h"

// The extent is measured with the caption's own font, so the answer changes with both the text and
// the font.
CSize CTracelyCaption::GetNeededSize(CDC* pDC)
{
    HDC hDC = AfxGetSafeHdc(pDC);
    CTracelyFontSelector font(hDC, (HFONT)m_font.GetSafeHandle());
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(hDC, (LPCTSTR)m_strText, m_strText.GetLength(), &size);
    // Five units are added each way: a text measured as 60 by 16 asks for 65 by 21.
    return CSize(size.cx + 5, size.cy + 5);
}

void CTracelyCaption::Draw(CDC* pDC)
{
    if (!m_bVisible)
        return;
    HDC hDC = AfxGetSafeHdc(pDC);
    const int oldMode = ::SetBkMode(hDC, TRANSPARENT);
    const COLORREF oldColor = ::SetTextColor(hDC, m_color);
    {
        // The selector lives in an inner scope, so it ends before the old text colour and
        // background mode go back into the DC.
        CTracelyFontSelector font(hDC, (HFONT)m_font.GetSafeHandle());
        RECT r = {m_rect.left, m_rect.top, m_rect.right, m_rect.bottom};
        ::DrawTextA(hDC, (LPCTSTR)m_strText, m_strText.GetLength(), &r,
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
        if (ShowsSelection()) {
            SIZE size = {0, 0};
            ::GetTextExtentPoint32A(hDC, (LPCTSTR)m_strText, m_strText.GetLength(), &size);
            // The selection frame is centred on the rectangle but sized by the text. A text of 60
            // by 16 centred at (100, 50) gets a frame from (69, 41) to (131, 59).
            const int cx = (m_rect.left + m_rect.right) / 2, cy = (m_rect.top + m_rect.bottom) / 2;
            CZeltPenSelector pen(hDC, PS_DOT, 1, 0x000000);
            // Rectangle fills its inside with the current brush, so without the hollow one the
            // text just drawn would be covered.
            HGDIOBJ oldBrush = ::SelectObject(hDC, ::GetStockObject(HOLLOW_BRUSH));
            ::Rectangle(hDC, cx - size.cx / 2 - 1, cy - size.cy / 2 - 1, cx + size.cx / 2 + 1, cy + size.cy / 2 + 1);
            ::SelectObject(hDC, oldBrush);
        }
    }
    ::SetTextColor(hDC, oldColor);
    ::SetBkMode(hDC, oldMode);
}

CString CTracelyCaption::GetPropertyLabel() { return CTracelyLanguage::LoadString(IDS_TRACELY_CAPTION_PROPERTIES); }

// The page edits copies of the settings. They are written back after OK alone, so any other way
// out returns FALSE and leaves the caption as it was.
BOOL CTracelyCaption::ShowProperty(CWnd* pParent)
{
    CTracelyPropertySheet sheet(GetPropertyLabel(), pParent, 0);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    CTracelyCaptionPropPage page;
    page.m_bVisible = m_bVisible;
    page.m_strText = m_strText;
    page.m_color = m_color;
    page.m_nFontHeight = GetFontHeight();
    sheet.AddPage(&page);
    if (sheet.DoModal() != IDOK)
        return FALSE;
    m_bVisible = page.m_bVisible;
    m_strText = page.m_strText;
    m_color = page.m_color;
    // A changed height makes the font Times New Roman of that height.
    if (page.m_nFontHeight != GetFontHeight())
        SetFont(page.m_nFontHeight, "Times New Roman");
    return TRUE;
}
