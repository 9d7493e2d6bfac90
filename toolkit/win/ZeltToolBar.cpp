/*
 * Gives a toolbar recoloured button images and draws its borders and gripper in the non-client
 * area. OnNcCalcSize reserves the room for them, and EraseNonClient later paints into it, so both
 * must use the same widths and style tests. InsetBorders is shared by the two for that reason.
 * Loading goes through the button resource first and then through LoadBitmap, which maps the greys
 * to the current system colours.
 */
#include "ZeltToolBar.h"

#include "ZeltControlDraw.h"
#include "ZeltSysColorBitmap.h"

namespace {

// Width of one border line pair and of the gripper strip.
const int kBorder = 2;
const int kGripper = 8;

} // namespace

BEGIN_MESSAGE_MAP(CZeltToolBar, CToolBar)
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CZeltToolBar::CZeltToolBar() : m_clrGrip(CZeltControlDraw::PixelAlpha(::GetSysColor(COLOR_BTNSHADOW), 110)) {}

CZeltToolBar::~CZeltToolBar()
{
    m_brGripperHorz.DeleteObject();
    m_brGripperVert.DeleteObject();
}

// The bitmap is loaded only if the buttons could be set, and both steps must succeed.
BOOL CZeltToolBar::LoadToolBar(LPCTSTR lpszResourceName)
{
    return SetButtonsFromResource(lpszResourceName, FALSE) && LoadBitmap(lpszResourceName);
}

BOOL CZeltToolBar::LoadBitmap(LPCTSTR lpszResourceName)
{
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
    HRSRC hResource = ::FindResourceA(hInst, lpszResourceName, RT_BITMAP);
    if (!hResource)
        return FALSE;
    HBITMAP hBitmap = ZeltLoadSysColorBitmap(hInst, hResource);
    if (!hBitmap)
        return FALSE;
    // Remembers where the images came from in the base class's fields, next to handing over the
    // bitmap.
    m_hInstImageWell = hInst;
    m_hRsrcImageWell = hResource;
    return AddReplaceBitmap(hBitmap);
}

// A bar with neither orientation flag counts as horizontal.
BOOL CZeltToolBar::IsHorzDocked() const
{
    return (m_dwStyle & CBRS_ORIENT_HORZ) != 0 || !(m_dwStyle & CBRS_ORIENT_VERT);
}

// Draws the shadow line outermost and, for 3D borders, a light line just inside it. On return rect
// is the area within the borders; without border flags it is unchanged.
void CZeltToolBar::DrawBorders(CDC* pDC, CRect& rect)
{
    const DWORD style = m_dwStyle;
    if (!(style & CBRS_BORDER_ANY))
        return;
    HDC hDC = AfxGetSafeHdc(pDC);
    const COLORREF shadow = ::GetSysColor(LOBYTE(LOWORD(::GetVersion())) < 4 ? COLOR_WINDOWFRAME : COLOR_BTNSHADOW);
    const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    // An opaque text output with no text fills the rectangle with the background colour, so no
    // brush is needed. It leaves that colour set in the device context.
    auto line = [hDC](int x, int y, int cx, int cy, COLORREF colour) {
        RECT r = {x, y, x + cx, y + cy};
        ::SetBkColor(hDC, colour);
        ::ExtTextOutA(hDC, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
    };
    const BOOL threeD = (style & CBRS_BORDER_3D) != 0;
    if (style & CBRS_BORDER_LEFT) {
        line(rect.left, rect.top, 1, rect.Height(), shadow);
        if (threeD)
            line(rect.left + 1, rect.top, 1, rect.Height(), light);
    }
    if (style & CBRS_BORDER_TOP) {
        line(rect.left, rect.top, rect.Width(), 1, shadow);
        if (threeD)
            line(rect.left, rect.top + 1, rect.Width(), 1, light);
    }
    if (style & CBRS_BORDER_RIGHT) {
        line(rect.right - 1, rect.top, 1, rect.Height(), shadow);
        if (threeD)
            line(rect.right - 2, rect.top, 1, rect.Height(), light);
    }
    if (style & CBRS_BORDER_BOTTOM) {
        line(rect.left, rect.bottom - 1, rect.Width(), 1, shadow);
        if (threeD)
            line(rect.left, rect.bottom - 2, rect.Width(), 1, light);
    }
    InsetBorders(rect);
}

// Takes two pixels per bordered side, even if the border isn't 3D. A height of 0 to 26 with top
// and bottom borders becomes 2 to 24.
void CZeltToolBar::InsetBorders(RECT& rect) const
{
    if (m_dwStyle & CBRS_BORDER_LEFT)
        rect.left += kBorder;
    if (m_dwStyle & CBRS_BORDER_TOP)
        rect.top += kBorder;
    if (m_dwStyle & CBRS_BORDER_RIGHT)
        rect.right -= kBorder;
    if (m_dwStyle & CBRS_BORDER_BOTTOM)
        rect.bottom -= kBorder;
}

void CZeltToolBar::CreateGripperBrush()
{
    if (m_brGripperHorz.GetSafeHandle())
        return;
    WORD horz[8], vert[8];
    for (int i = 0; i < 8; ++i) {
        // Each word is one row of a monochrome bitmap. This pattern alternates whole rows, while
        // the other alternates columns, so the stripes run across the gripper in both
        // orientations.
        horz[i] = (i % 2) ? 0x00 : 0xFF;
        vert[i] = 0xAA;
    }
    HBITMAP hHorz = ::CreateBitmap(8, 8, 1, 1, horz);
    HBITMAP hVert = ::CreateBitmap(8, 8, 1, 1, vert);
    // The brushes keep their own copy of the pattern, so the bitmaps can be deleted right after.
    m_brGripperHorz.Attach(::CreatePatternBrush(hHorz));
    m_brGripperVert.Attach(::CreatePatternBrush(hVert));
    ::DeleteObject(hHorz);
    ::DeleteObject(hVert);
}

void CZeltToolBar::DrawGripper(CDC* pDC, const CRect& rect)
{
    if (!(m_dwStyle & CBRS_GRIPPER) || (m_dwStyle & CBRS_FLOATING))
        return;
    CreateGripperBrush();
    HDC hDC = AfxGetSafeHdc(pDC);
    // A monochrome pattern brush paints its 0 bits in the text colour and its 1 bits in the
    // background colour, so these two calls choose the stripe colours.
    const COLORREF oldText = ::SetTextColor(hDC, m_clrGrip);
    const COLORREF oldBack = ::SetBkColor(hDC, ::GetSysColor(COLOR_BTNFACE));
    if (IsHorzDocked()) {
        // Three pixels wide, within the strip of eight that OnNcCalcSize reserved. With the area
        // from 2 to 24, it runs from 5 to 21.
        RECT grip = {rect.left + 2, rect.top + 3, rect.left + 5, rect.bottom - 3};
        ::FillRect(hDC, &grip, static_cast<HBRUSH>(m_brGripperHorz.GetSafeHandle()));
    } else {
        RECT grip = {rect.left + 3, rect.top + 2, rect.right - 3, rect.top + 5};
        ::FillRect(hDC, &grip, static_cast<HBRUSH>(m_brGripperVert.GetSafeHandle()));
    }
    ::SetTextColor(hDC, oldText);
    ::SetBkColor(hDC, oldBack);
}

void CZeltToolBar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    RECT& rect = lpncsp->rgrc[0];
    InsetBorders(rect);
    // Must stay the same test as in DrawGripper, or the gripper would lose its room or leave an
    // empty strip.
    if ((m_dwStyle & CBRS_GRIPPER) && !(m_dwStyle & CBRS_FLOATING)) {
        if (IsHorzDocked())
            rect.left += kGripper;
        else
            rect.top += kGripper;
    }
    // A window smaller than its borders gets an empty client area instead of an inverted one.
    if (rect.right < rect.left)
        rect.right = rect.left;
    if (rect.bottom < rect.top)
        rect.bottom = rect.top;
}

void CZeltToolBar::EraseNonClient()
{
    HDC hDC = ::GetWindowDC(m_hWnd);
    CRect client, window;
    GetClientRect(&client);
    ClientToScreen(&client);
    GetWindowRect(&window);
    // A window device context starts at the window's corner, so both screen rectangles are shifted
    // to it.
    client.OffsetRect(-window.left, -window.top);
    ::ExcludeClipRect(hDC, client.left, client.top, client.right, client.bottom);
    window.OffsetRect(-window.left, -window.top);
    CDC* pDC = CDC::FromHandle(hDC);
    // The order matters from here on: this shrinks window to the inside of the borders, and the
    // clip that follows keeps the erase off them. The client area is already excluded.
    DrawBorders(pDC, window);
    ::IntersectClipRect(hDC, window.left, window.top, window.right, window.bottom);
    SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(hDC));
    // Comes last, since the erase would paint over the gripper.
    DrawGripper(pDC, window);
    ::ReleaseDC(m_hWnd, hDC);
}

void CZeltToolBar::OnNcPaint()
{
    EraseNonClient();
}

void CZeltToolBar::OnPaint()
{
    // The common control lays out its buttons itself before it paints.
    Default();
}
