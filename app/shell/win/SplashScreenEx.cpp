/*
 * Shows a bitmap with text in a topmost popup that can close after a set time or on a click or key
 * press. The order of calls is CreateSplash, LoadSplashBitmap, ShowSplash: the stored style and
 * owner decide where the bitmap goes, and ShowSplash applies the resulting size and position.
 * Painting and the fade animation share DrawSplash. The object must be created with new, because
 * HideSplash destroys the window and PostNcDestroy then deletes the object.
 */
#include "SplashScreenEx.h"

#include <vector>

IMPLEMENT_DYNAMIC(CSplashScreenEx, CWnd)

BEGIN_MESSAGE_MAP(CSplashScreenEx, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

namespace {

const char kClassName[] = "SplashScreenExClass";

BOOL RegisterSplashClass(BOOL bShadow)
{
    WNDCLASSA wc = {};
    wc.style = CS_DBLCLKS | CS_SAVEBITS | (bShadow ? CS_DROPSHADOW : 0);
    // With AfxWndProc as the window procedure, MFC routes messages to the CWnd object attached by
    // CreateEx.
    wc.lpfnWndProc = AfxWndProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kClassName;
    return ::RegisterClassA(&wc) != 0;
}

} // namespace

CSplashScreenEx::CSplashScreenEx()
    : m_pfnAnimateWindow(nullptr), m_pOwner(nullptr), m_hRegion(nullptr), m_nStyle(0), m_nDisplayTime(2000),
      m_rcText(0, 0, 0, 0), m_nTextFormat(DT_CENTER | DT_VCENTER | DT_SINGLELINE), m_crTextColor(0), m_nWidth(0),
      m_nHeight(0), m_nLeft(0), m_nTop(0)
{
    // Looked up at run time; if the function is absent the pointer stays null and the splash
    // appears and disappears without a fade.
    if (HMODULE user = ::GetModuleHandleA("USER32.DLL"))
        m_pfnAnimateWindow = reinterpret_cast<AnimateWindowProc>(
            reinterpret_cast<void*>(::GetProcAddress(user, "AnimateWindow")));
    LOGFONTA font = {};
    if (::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font))
        m_font.CreateFontIndirect(&font);
}

CSplashScreenEx::~CSplashScreenEx()
{
}

int CSplashScreenEx::CreateSplash(CWnd* pOwner, LPCSTR lpszText, int nDisplayTime, int nStyle)
{
    m_pOwner = pOwner;
    m_strText = lpszText ? lpszText : "";
    m_nDisplayTime = nDisplayTime;
    m_nStyle = nStyle;

    // A class left by an earlier splash of this process serves again.
    WNDCLASSA existing = {};
    if (!::GetClassInfoA(AfxGetInstanceHandle(), kClassName, &existing))
    {
        const BOOL shadow = (nStyle & styleShadow) != 0;
        // If registration with the shadow style fails, a plain class is tried before giving up.
        if (!RegisterSplashClass(shadow) && (!shadow || !RegisterSplashClass(FALSE)))
            return 0;
    }
    // The window starts hidden with size 0 by 0; ShowSplash gives it its real place. The tool
    // window style keeps it off the taskbar.
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kClassName, nullptr, WS_POPUP, 0, 0, 0, 0,
                    pOwner ? AfxGetSafeHwnd(pOwner) : nullptr, nullptr)
               ? 1
               : 0;
}

int CSplashScreenEx::LoadSplashBitmap(UINT nIDBitmap, int red, int green, int blue)
{
    // Releases an earlier bitmap, so the method can be called again with another one.
    m_bitmap.DeleteObject();
    if (!m_bitmap.LoadBitmap(nIDBitmap))
        return 0;
    BITMAP info = {};
    m_bitmap.GetBitmap(&info);
    m_nWidth = info.bmWidth;
    m_nHeight = info.bmHeight;

    if (m_nStyle & styleCenterScreen)
    {
        RECT work = {};
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        m_nLeft = (work.right - work.left - m_nWidth) / 2;
        m_nTop = (work.bottom - work.top - m_nHeight) / 2;
    }
    else if ((m_nStyle & styleCenterOwner) && m_pOwner && AfxGetSafeHwnd(m_pOwner))
    {
        CRect owner;
        m_pOwner->GetWindowRect(&owner);
        // An owner at left 100 and 800 wide with a bitmap 400 wide gives 100 + (800 - 400) / 2 =
        // 300. Without a usable owner the position falls back to 0, 0.
        m_nLeft = owner.left + (owner.Width() - m_nWidth) / 2;
        m_nTop = owner.top + (owner.Height() - m_nHeight) / 2;
    }
    else
    {
        m_nLeft = 0;
        m_nTop = 0;
    }

    // A -1 in one of the components means no transparent colour, and the window stays rectangular.
    // Red 255, green 0, blue 255 gives 0xFF00FF.
    if (red != -1 && green != -1 && blue != -1)
    {
        m_hRegion = RegionFromBitmap(m_bitmap, static_cast<COLORREF>(red + green * 256 + blue * 65536));
        // The window owns the region from now on.
        if (m_hRegion && m_hWnd)
            ::SetWindowRgn(m_hWnd, m_hRegion, TRUE);
    }
    return 1;
}

// Builds a region from the pixels that differ from the transparent colour. The caller owns the
// result until it is handed to a window.
HRGN CSplashScreenEx::RegionFromBitmap(HBITMAP hBitmap, COLORREF transparent)
{
    if (!hBitmap)
        return nullptr;
    BITMAP info = {};
    if (!::GetObjectA(hBitmap, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0)
        return ::CreateRectRgn(0, 0, 0, 0);
    const int width = info.bmWidth;
    const int height = info.bmHeight;

    // The pixels as top-down 32-bit rows, read through a memory device context.
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HGDIOBJ previous = ::SelectObject(memory, hBitmap);
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    // A negative height asks for top-down rows, so row y of the buffer is line y of the window.
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    ::SelectObject(memory, previous);
    // GetDIBits requires that the bitmap is not selected into a device context, which is why the
    // previous object is put back first.
    const int rows = ::GetDIBits(memory, hBitmap, 0, static_cast<UINT>(height), pixels.data(), &format, DIB_RGB_COLORS);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);

    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    // An incomplete read yields the empty region rather than a partial shape.
    if (rows != height)
        return region;
    // The pixels hold red in the high byte and blue in the low one, the reverse of COLORREF: red
    // 255, green 128, blue 0 is 0x0080FF as COLORREF and 0xFF8000 here.
    const DWORD key = (GetRValue(transparent) << 16) | (GetGValue(transparent) << 8) | GetBValue(transparent);
    for (int y = 0; y < height; ++y)
    {
        const DWORD* row = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        int x = 0;
        while (x < width)
        {
            // The mask drops the fourth byte, which carries no colour.
            while (x < width && (row[x] & 0xFFFFFF) == key)
                ++x;
            const int start = x;
            while (x < width && (row[x] & 0xFFFFFF) != key)
                ++x;
            // One rectangle covers a whole run, which takes far fewer region calls than single
            // pixels. In a row 8 wide with pixels 0, 1, 6 and 7 transparent, start is 2 and x is
            // 6; the right edge is exclusive. A transparent tail leaves x equal to start and adds
            // nothing.
            if (x > start)
            {
                HRGN run = ::CreateRectRgn(start, y, x, y + 1);
                ::CombineRgn(region, region, run, RGN_OR);
                ::DeleteObject(run);
            }
        }
    }
    return region;
}

void CSplashScreenEx::ShowSplash()
{
    SetWindowPos(nullptr, m_nLeft, m_nTop, m_nWidth, m_nHeight,
                 SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE);
    // AnimateWindow returns when the 500 ms fade is over and has the window drawn through
    // WM_PRINTCLIENT, so OnPrintClient is needed for it.
    if ((m_nStyle & styleFadeIn) && m_pfnAnimateWindow)
        m_pfnAnimateWindow(m_hWnd, 500, AW_BLEND);
    else
        ShowWindow(SW_SHOWNOACTIVATE);
    // Started after the fade, so the display time counts from the fully visible window. With 0
    // there is no timer, and a click or a call to HideSplash must end it.
    if (m_nDisplayTime != 0)
        SetTimer(0, static_cast<UINT>(m_nDisplayTime));
}

void CSplashScreenEx::HideSplash()
{
    if ((m_nStyle & styleFadeOut) && m_pfnAnimateWindow)
        m_pfnAnimateWindow(m_hWnd, 200, AW_BLEND | AW_HIDE);
    else
        ShowWindow(SW_HIDE);
    // The object is gone after this.
    DestroyWindow();
}

BOOL CSplashScreenEx::PreTranslateMessage(MSG* pMsg)
{
    if ((m_nStyle & styleHideOnClick) && pMsg->hwnd == m_hWnd)
    {
        switch (pMsg->message)
        {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_NCMBUTTONDOWN:
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            HideSplash();
            // The object has been deleted by now, so the base class must not be called and no
            // member may be touched.
            return TRUE;
        default:
            break;
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CSplashScreenEx::PostNcDestroy()
{
    // MFC calls this last, once the window handle is gone.
    delete this;
}

BOOL CSplashScreenEx::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased, which avoids a flash of the class brush before the bitmap
    // is drawn.
    return TRUE;
}

void CSplashScreenEx::OnPaint()
{
    CPaintDC dc(this);
    DrawSplash(&dc);
}

LRESULT CSplashScreenEx::OnPrintClient(WPARAM wParam, LPARAM)
{
    // FromHandle returns a temporary object that MFC cleans up; it must not be deleted here.
    CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    if (dc)
        DrawSplash(dc);
    return 1;
}

void CSplashScreenEx::OnTimer(UINT_PTR)
{
    // Stopped first, because after HideSplash there is no object left to do it.
    KillTimer(0);
    HideSplash();
}

void CSplashScreenEx::DrawSplash(CDC* pDC)
{
    CDC memory;
    if (m_bitmap.GetSafeHandle() && memory.CreateCompatibleDC(pDC))
    {
        CBitmap* previous = memory.SelectObject(&m_bitmap);
        pDC->BitBlt(0, 0, m_nWidth, m_nHeight, &memory, 0, 0, SRCCOPY);
        // The bitmap has to leave the memory context before that context is destroyed, and must be
        // free to be selected again at the next paint.
        memory.SelectObject(previous);
    }
    CFont* font = pDC->SelectObject(&m_font);
    const int mode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF colour = pDC->SetTextColor(m_crTextColor);
    // DrawText may change the rectangle with some format flags, so it gets a copy.
    CRect text = m_rcText;
    pDC->DrawText(m_strText, &text, m_nTextFormat);
    // The context may belong to the sender of WM_PRINTCLIENT, so its colour, mode and font are put
    // back.
    pDC->SetTextColor(colour);
    pDC->SetBkMode(mode);
    pDC->SelectObject(font);
}
