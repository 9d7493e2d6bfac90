/*
 * Draws the frame and caption of a group box itself when the flat look is on and leaves them to
 * the standard button when it is off. The setters change stored values, rebuild the font where it
 * is affected and call UpdateSurface, which does nothing until a window exists. OnPaint hands the
 * client area to Paint, which measures the caption, draws one of four frames and writes the text
 * last. The font setters edit m_lf, and m_font is rebuilt from it.
 */
#include "ZeltGroupBox.h"

#include "ZeltGlobalData.h"

IMPLEMENT_DYNAMIC(CZeltGroupBox, CButton)

BEGIN_MESSAGE_MAP(CZeltGroupBox, CButton)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_ENABLE()
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CZeltGroupBox::CZeltGroupBox()
    : m_bXPStyle(CZeltGlobalData::GetInstance()->m_bOfficeXPStyle), m_clrBorder(::GetSysColor(COLOR_BTNSHADOW)),
      m_clrBackground(::GetSysColor(COLOR_BTNFACE)), m_clrClientBackground(::GetSysColor(COLOR_BTNFACE)),
      m_clrTitleText(::GetSysColor(COLOR_WINDOWTEXT)), m_nType(ZGBS_ROUNDED), m_dwAlignment(0), m_lf()
{
}

CZeltGroupBox::~CZeltGroupBox() { m_font.DeleteObject(); }

// Painting is done in OnPaint; the empty override keeps CButton's own owner-draw handling from
// running.
void CZeltGroupBox::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CZeltGroupBox::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                           CWnd* pParentWnd, UINT nID, void* pContext)
{
    if (m_bXPStyle)
        dwStyle |= BS_ICON;
    return CWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
}

BOOL CZeltGroupBox::PreCreateWindow(CREATESTRUCT& cs)
{
    // Covers creation through CButton's own Create as well. Setting the bit a second time changes
    // nothing.
    if (m_bXPStyle)
        cs.style |= BS_ICON;
    return CButton::PreCreateWindow(cs);
}

void CZeltGroupBox::PreSubclassWindow()
{
    // A control that already exists, as in a dialog, is attached without passing through Create or
    // PreCreateWindow, so the bit is set here too.
    if (m_bXPStyle)
        ModifyStyle(0, BS_ICON);
    // Copying the control's font into m_lf lets later setters change one attribute and keep the
    // rest. Font settings made before this point are replaced. A window without a font answers
    // null, and the system font stands in.
    HGDIOBJ hFont = reinterpret_cast<HGDIOBJ>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0));
    if (!hFont)
        hFont = ::GetStockObject(SYSTEM_FONT);
    ::GetObjectA(hFont, sizeof(m_lf), &m_lf);
    ReconstructFont();
    CButton::PreSubclassWindow();
}

void CZeltGroupBox::ReconstructFont()
{
    // A CFont has to give up its old handle before it can take a new one.
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&m_lf);
}

void CZeltGroupBox::UpdateSurface()
{
    if (!m_hWnd)
        return;
    // OnEraseBkgnd erases nothing, so the parent is also asked to repaint this area with erasing.
    // The window rectangle is in screen coordinates and has to be converted for the parent.
    CRect rect;
    GetWindowRect(&rect);
    RedrawWindow();
    CWnd* pParent = GetParent();
    if (pParent) {
        pParent->ScreenToClient(&rect);
        pParent->InvalidateRect(rect, TRUE);
        pParent->UpdateWindow();
    }
}

CZeltGroupBox& CZeltGroupBox::SetBorderColor(COLORREF clrBorder)
{
    m_clrBorder = clrBorder;
    UpdateSurface();
    return *this;
}

CZeltGroupBox& CZeltGroupBox::SetCaptionTextColor(COLORREF clrText)
{
    m_clrTitleText = clrText;
    UpdateSurface();
    return *this;
}

CZeltGroupBox& CZeltGroupBox::SetBackgroundColor(COLORREF clrFirst, COLORREF clrSecond)
{
    m_clrBackground = clrFirst;
    m_clrClientBackground = clrSecond;
    UpdateSurface();
    return *this;
}

CZeltGroupBox& CZeltGroupBox::SetBackgroundColor(COLORREF clrBoth) { return SetBackgroundColor(clrBoth, clrBoth); }

CZeltGroupBox& CZeltGroupBox::SetXPGroupStyle(ZeltGroupBoxStyle eStyle)
{
    m_nType = eStyle;
    UpdateSurface();
    return *this;
}

CZeltGroupBox& CZeltGroupBox::SetText(LPCTSTR lpszText)
{
    // Painting reads the window text; the stored caption is kept padded.
    m_strTitle = CString(" ") + lpszText + " ";
    UpdateSurface();
    return *this;
}

CZeltGroupBox& CZeltGroupBox::SetFontBold(BOOL bBold)
{
    m_lf.lfWeight = bBold ? FW_BOLD : FW_NORMAL;
    ReconstructFont();
    UpdateSurface();
    return *this;
}

CZeltGroupBox& CZeltGroupBox::SetFontName(const CString& strFont, BYTE byCharSet)
{
    m_lf.lfCharSet = byCharSet;
    // Copies at most LF_FACESIZE - 1 characters and a terminator, so a longer name is cut.
    lstrcpynA(m_lf.lfFaceName, strFont, LF_FACESIZE);
    ReconstructFont();
    UpdateSurface();
    return *this;
}

CZeltGroupBox& CZeltGroupBox::SetFontUnderline(BOOL bSet)
{
    m_lf.lfUnderline = (BYTE)(bSet ? 1 : 0);
    ReconstructFont();
    UpdateSurface();
    return *this;
}

CZeltGroupBox& CZeltGroupBox::SetFontItalic(BOOL bSet)
{
    m_lf.lfItalic = (BYTE)(bSet ? 1 : 0);
    ReconstructFont();
    UpdateSurface();
    return *this;
}

CZeltGroupBox& CZeltGroupBox::SetFontSize(int nSize)
{
    CFont pointFont;
    // CreatePointFont takes tenths of a point, so 9 is passed as 90. The temporary font turns
    // points into a logical height; copying height and width alone keeps weight, slant and
    // underline.
    pointFont.CreatePointFont(nSize * 10, m_lf.lfFaceName);
    LOGFONT lf = {};
    ::GetObjectA(pointFont.GetSafeHandle(), sizeof(lf), &lf);
    m_lf.lfHeight = lf.lfHeight;
    m_lf.lfWidth = lf.lfWidth;
    pointFont.DeleteObject();
    ReconstructFont();
    UpdateSurface();
    return *this;
}

CZeltGroupBox& CZeltGroupBox::SetFont(LOGFONT lf)
{
    m_lf = lf;
    ReconstructFont();
    UpdateSurface();
    return *this;
}

CZeltGroupBox& CZeltGroupBox::SetAlignment(DWORD dwType)
{
    // A value above 2 leaves the alignment as it was.
    if (dwType <= 2)
        m_dwAlignment = dwType;
    UpdateSurface();
    return *this;
}

void CZeltGroupBox::SetXPStyle(BOOL bXPStyle)
{
    // Compares truth values, so 1 and 5 count as the same style and cause no repaint.
    if ((bXPStyle != 0) == (m_bXPStyle != 0))
        return;
    m_bXPStyle = bXPStyle ? 1 : 0;
    if (m_hWnd)
        ModifyStyle(m_bXPStyle ? 0 : BS_ICON, m_bXPStyle ? BS_ICON : 0);
    UpdateSurface();
}

BOOL CZeltGroupBox::OnEraseBkgnd(CDC*) { return TRUE; }

void CZeltGroupBox::OnEnable(BOOL)
{
    // The standard handling runs first; the repaint then picks the caption colour for the new
    // enabled state.
    Default();
    UpdateSurface();
}

void CZeltGroupBox::OnShowWindow(BOOL, UINT)
{
    Default();
    UpdateSurface();
}

void CZeltGroupBox::OnPaint()
{
    // This has to come before BeginPaint, which validates the update region and would leave the
    // standard painting nothing to draw.
    if (!m_bXPStyle) {
        Default();
        return;
    }
    PAINTSTRUCT ps;
    CDC* pDC = BeginPaint(&ps);
    CRect client;
    GetClientRect(&client);
    Paint(pDC, client);
    EndPaint(&ps);
}

namespace {

void Outline(CDC* pDC, COLORREF colour, const CRect& r)
{
    CPen pen(PS_SOLID, 1, colour);
    CPen* pOldPen = pDC->SelectObject(&pen);
    // The null brush leaves the interior as it is. Pen and brush are put back before the local pen
    // is destroyed.
    HGDIOBJ hOldBrush = ::SelectObject(pDC->m_hDC, ::GetStockObject(NULL_BRUSH));
    pDC->Rectangle(r);
    ::SelectObject(pDC->m_hDC, hOldBrush);
    pDC->SelectObject(pOldPen);
}

// Left, centred or right placement of a caption of width w between left and right.
void Place(CRect& r, DWORD align, int left, int right, int w, int margin)
{
    // For left 1, right 201, width 60 and margin 10, the caption runs from 71 to 131 centred, 131
    // to 191 at the right and 11 to 71 at the left. Centring ignores the margin.
    if (align == 1)
        r.left = (left + right - w) / 2;
    else if (align == 2)
        r.left = right - margin - w;
    else
        r.left = left + margin;
    r.right = r.left + w;
}

} // namespace

void CZeltGroupBox::Paint(CDC* pDC, const CRect& clientRect)
{
    CRect client = clientRect;
    client.DeflateRect(1, 1);
    CFont* pOldFont = m_font.GetSafeHandle() ? pDC->SelectObject(&m_font) : nullptr;
    CString caption;
    GetWindowText(caption);
    if (!caption.IsEmpty())
        caption = " " + caption + " ";
    // An empty caption is measured as one space, so h can still position the frame while w is 0.
    CSize extent = pDC->GetTextExtent(caption.IsEmpty() ? CString(" ") : caption);
    const int w = caption.IsEmpty() ? 0 : extent.cx;
    const int h = extent.cy;
    CRect title(0, client.top, 0, client.top + h);

    switch (m_nType) {
    case ZGBS_RECT: {
        Place(title, m_dwAlignment, client.left, client.right, w, 10);
        // The top edge runs through the middle of the caption, 8 pixels below client.top for a
        // height of 16. The fill follows the frame because it wipes the line behind the text.
        Outline(pDC, m_clrBorder, CRect(client.left, client.top + h / 2, client.right, client.bottom));
        pDC->FillSolidRect(title, m_clrClientBackground);
        break;
    }
    case ZGBS_HEADER: {
        const int band = client.top + h + 3;
        CPen pen(PS_SOLID, 1, m_clrBorder);
        CBrush brush(m_clrBackground);
        CPen* pOldPen = pDC->SelectObject(&pen);
        CBrush* pOldBrush = pDC->SelectObject(&brush);
        ::BeginPath(pDC->m_hDC);
        // The band is one closed path, so a single call outlines and fills it: square corners
        // below, arcs from a 10-pixel circle above. With client.top at 1 and h at 16, its lower
        // edge is at 20, where the frame's body begins.
        pDC->MoveTo(client.left, band);
        pDC->LineTo(client.right - 1, band);
        pDC->LineTo(client.right - 1, client.top + 5);
        pDC->Arc(client.right - 11, client.top, client.right - 1, client.top + 10, client.right - 1,
                 client.top + 5, client.right - 5, client.top);
        pDC->LineTo(client.left + 5, client.top);
        pDC->Arc(client.left, client.top, client.left + 10, client.top + 10, client.left + 5, client.top,
                 client.left, client.top + 5);
        pDC->LineTo(client.left, band);
        ::CloseFigure(pDC->m_hDC);
        ::EndPath(pDC->m_hDC);
        ::StrokeAndFillPath(pDC->m_hDC);
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);
        Outline(pDC, m_clrBorder, CRect(client.left, band, client.right, client.bottom));
        title.top = client.top + 2;
        title.bottom = title.top + h;
        Place(title, m_dwAlignment, client.left, client.right, w, 2);
        break;
    }
    case ZGBS_TITLE: {
        title.top = client.top;
        title.bottom = client.top + h + 4;
        Place(title, m_dwAlignment, client.left, client.right, w, 10);
        // Four pixels taller than the text: for h = 16, c is 20 and the frame's top edge lies 10
        // pixels below client.top, behind the middle of the plate.
        const int c = title.Height();
        Outline(pDC, m_clrBorder, CRect(client.left, client.top + c / 2, client.right, client.bottom + c / 2 - h / 2));
        // Makes room for the plate, which reaches 10 pixels beyond the text on both sides. With a
        // left-aligned caption and client.left at 1, the text starts at 21 and the plate at 11.
        title.OffsetRect(10, 0);
        CPen pen(PS_SOLID, 1, m_clrBorder);
        CBrush brush(m_clrBackground);
        CPen* pOldPen = pDC->SelectObject(&pen);
        CBrush* pOldBrush = pDC->SelectObject(&brush);
        pDC->RoundRect(title.left - 10, title.top, title.right + 10, title.bottom, c / 2, c / 2);
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);
        break;
    }
    case ZGBS_ROUNDED:
    default: {
        Place(title, m_dwAlignment, client.left, client.right, w, 10);
        CPen pen(PS_SOLID, 1, m_clrBorder);
        CPen* pOldPen = pDC->SelectObject(&pen);
        HGDIOBJ hOldBrush = ::SelectObject(pDC->m_hDC, ::GetStockObject(NULL_BRUSH));
        pDC->RoundRect(client.left, client.top + h / 2, client.right, client.bottom, 10, 10);
        ::SelectObject(pDC->m_hDC, hOldBrush);
        pDC->SelectObject(pOldPen);
        // FillSolidRect also changes the background colour; restoring the saved state undoes that
        // together with the clipping.
        const int saved = pDC->SaveDC();
        pDC->IntersectClipRect(title);
        pDC->FillSolidRect(title, m_clrBackground);
        pDC->RestoreDC(saved);
        break;
    }
    }
    pDC->SetBkMode(TRANSPARENT);
    // A disabled box shows its caption in the border colour.
    pDC->SetTextColor(IsWindowEnabled() ? m_clrTitleText : m_clrBorder);
    // DT_NOPREFIX prints an ampersand as it stands. Place has already aligned the rectangle, so no
    // horizontal flag is needed.
    if (!caption.IsEmpty())
        pDC->DrawText(caption, title, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // m_font must not stay selected, because the font setters delete and rebuild it.
    if (pOldFont)
        pDC->SelectObject(pOldFont);
}
