/*
 * Draws a one-line caption with an optional bitmap beside it. The text is stored as the window
 * text, while the bitmap and the alignments are members. CalcFixedLayout derives the bar's height
 * from font, bitmap and margin, and OnPaint fills the face, then draws the bitmap, then the text.
 * GetTextRect builds on GetBitmapRect, so a change to the bitmap's placement also moves the text.
 */
#include "kit/BCGPCaptionBar.h"

#include "app/ResourceChain.h"
#include "gdi/PaintDC.h"
#include "kit/BCGPGlobalData.h"
#include "kit/BCGPVisualManager.h"

IMPLEMENT_DYNAMIC(CBCGPCaptionBar, CBCGPBaseControlBar)

BEGIN_MESSAGE_MAP(CBCGPCaptionBar, CBCGPBaseControlBar)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CBCGPCaptionBar::CBCGPCaptionBar()
    : m_nMargin(4), m_textAlignment(ALIGN_LEFT), m_bitmapAlignment(ALIGN_RIGHT), m_hBitmap(nullptr),
      m_bOwnBitmap(FALSE), m_clrTransparent(static_cast<COLORREF>(-1)), m_bStretch(FALSE), m_nDefaultHeight(-1)
{
}

CBCGPCaptionBar::~CBCGPCaptionBar()
{
    // Destroyed here, while the object is still a CBCGPCaptionBar and its bitmap exists; the base
    // destructor then finds no window.
    if (m_hWnd)
        DestroyWindow();
    RemoveBitmap();
}

BOOL CBCGPCaptionBar::Create(DWORD dwStyle, CWnd* pParentWnd, UINT uID, int nHeight)
{
    m_nDefaultHeight = nHeight;
    return CreateKitWindow(0, "", dwStyle | CBRS_TOP, CRect(0, 0, 100, nHeight > 0 ? nHeight : 20), pParentWnd, uID);
}

// The text has no member of its own: before the window exists only the alignment is kept.
void CBCGPCaptionBar::SetText(const CString& strText, BarElementAlignment bTextAlignment)
{
    m_textAlignment = bTextAlignment;
    if (m_hWnd)
    {
        SetWindowText(strText);
        Invalidate();
    }
}

CString CBCGPCaptionBar::GetText() const
{
    CString text;
    if (m_hWnd)
        GetWindowText(text);
    return text;
}

// Deletes the bitmap only when the bar loaded it from a resource; a handle passed in by the caller
// stays the caller's.
void CBCGPCaptionBar::RemoveBitmap()
{
    if (m_hBitmap && m_bOwnBitmap)
        ::DeleteObject(m_hBitmap);
    m_hBitmap = nullptr;
    m_bOwnBitmap = FALSE;
}

void CBCGPCaptionBar::SetBitmap(HBITMAP hBitmap, COLORREF clrTransparent, BOOL bStretch, BarElementAlignment bmpAlignment)
{
    // Must run before m_hBitmap is overwritten, since it releases the old bitmap and clears the
    // ownership flag. The new handle is borrowed, so the caller keeps it alive while the bar shows
    // it.
    RemoveBitmap();
    m_hBitmap = hBitmap;
    m_clrTransparent = clrTransparent;
    m_bStretch = bStretch;
    m_bitmapAlignment = bmpAlignment;
    if (m_hWnd)
        Invalidate();
}

void CBCGPCaptionBar::SetBitmap(UINT uiBmpResID, COLORREF clrTransparent, BOOL bStretch, BarElementAlignment bmpAlignment)
{
    LPCSTR name = MAKEINTRESOURCEA(uiBmpResID);
    HINSTANCE hInst = AfxFindResourceHandle(name, RT_BITMAP);
    HBITMAP hBitmap = static_cast<HBITMAP>(::LoadImageA(hInst, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    SetBitmap(hBitmap, clrTransparent, bStretch, bmpAlignment);
    // Set after the call, because SetBitmap clears the flag through RemoveBitmap. If loading
    // fails, the bar is left without a bitmap and owns nothing.
    m_bOwnBitmap = hBitmap != nullptr;
}

CSize CBCGPCaptionBar::GetBitmapSize() const
{
    BITMAP info = {};
    if (!m_hBitmap || !::GetObjectA(m_hBitmap, sizeof info, &info))
        return CSize(0, 0);
    return CSize(info.bmWidth, info.bmHeight);
}

CSize CBCGPCaptionBar::CalcFixedLayout(BOOL bStretch, BOOL)
{
    int height = m_nDefaultHeight;
    if (height <= 0)
    {
        const int text = globalData.GetTextHeight();
        // A stretched bitmap adapts to the bar, so it adds no height. Otherwise the taller part
        // decides: text 16, bitmap 24 and margin 4 give 24 + 2 * 4 = 32.
        const int bitmap = m_bStretch ? 0 : GetBitmapSize().cy;
        height = (text > bitmap ? text : bitmap) + 2 * m_nMargin;
    }
    CRect window(0, 0, 0, 0);
    if (m_hWnd)
        GetWindowRect(&window);
    return CSize(bStretch ? 32767 : window.Width(), height);
}

CRect CBCGPCaptionBar::GetBitmapRect() const
{
    CRect client;
    GetClientRect(&client);
    // Without a bitmap the result is an empty rectangle at the top right corner.
    if (!m_hBitmap)
        return CRect(client.right, client.top, client.right, client.top);
    client.DeflateRect(m_nMargin, m_nMargin);
    if (m_bStretch)
        return client;
    const CSize size = GetBitmapSize();
    int left = client.left;
    if (m_bitmapAlignment == ALIGN_RIGHT)
        left = client.right - size.cx;
    else if (m_bitmapAlignment == ALIGN_CENTER)
        left = client.left + (client.Width() - size.cx) / 2;
    // Example: a 200 by 32 client with margin 4 shrinks to 4..196 by 4..28; a right-aligned 24 by
    // 24 bitmap then gets left 172 and top 4.
    const int top = client.top + (client.Height() - size.cy) / 2;
    return CRect(left, top, left + size.cx, top + size.cy);
}

CRect CBCGPCaptionBar::GetTextRect() const
{
    CRect client;
    GetClientRect(&client);
    client.DeflateRect(m_nMargin, 0);
    // A centred or stretched bitmap takes no room from the text, which is drawn over it. With a
    // right-aligned bitmap starting at 172 and margin 4, the text ends at 164.
    if (m_hBitmap && !m_bStretch)
    {
        const CRect bitmap = GetBitmapRect();
        // Two margins from the bitmap: a last glyph that overhangs its measured width keeps clear.
        if (m_bitmapAlignment == ALIGN_RIGHT)
            client.right = bitmap.left - 2 * m_nMargin;
        else if (m_bitmapAlignment == ALIGN_LEFT)
            client.left = bitmap.right + 2 * m_nMargin;
    }
    // In a bar too narrow for both, the text width becomes zero instead of negative.
    if (client.right < client.left)
        client.right = client.left;
    return client;
}

void CBCGPCaptionBar::DrawTransparentBitmap(HDC hDC, const CRect& target) const
{
    const CSize size = GetBitmapSize();
    HDC source = ::CreateCompatibleDC(hDC);
    HGDIOBJ oldSource = ::SelectObject(source, m_hBitmap);
    // The value -1 means no transparent colour, so the bitmap is copied whole.
    if (m_clrTransparent == static_cast<COLORREF>(-1))
    {
        ::StretchBlt(hDC, target.left, target.top, target.Width(), target.Height(), source, 0, 0, size.cx, size.cy,
                     SRCCOPY);
    }
    else
    {
        // A mask of the transparent colour: the background stays where it is set.
        HDC mask = ::CreateCompatibleDC(hDC);
        // One bit per pixel: copying from a colour DC sets the bit where the pixel equals the
        // source's background colour and clears it elsewhere.
        HBITMAP maskBitmap = ::CreateBitmap(size.cx, size.cy, 1, 1, nullptr);
        HGDIOBJ oldMask = ::SelectObject(mask, maskBitmap);
        ::SetBkColor(source, m_clrTransparent);
        ::BitBlt(mask, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
        // Transparent pixels of the source become black, so OR leaves the background.
        HDC image = ::CreateCompatibleDC(hDC);
        HBITMAP imageBitmap = ::CreateCompatibleBitmap(hDC, size.cx, size.cy);
        HGDIOBJ oldImage = ::SelectObject(image, imageBitmap);
        ::BitBlt(image, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
        ::SetBkColor(image, RGB(0, 0, 0));
        ::SetTextColor(image, RGB(255, 255, 255));
        ::BitBlt(image, 0, 0, size.cx, size.cy, mask, 0, 0, SRCAND);
        // Set mask bits are drawn in the background colour, clear ones in the text colour. Where
        // the bitmap is transparent, AND with white keeps the target and OR with black changes
        // nothing; elsewhere AND with black clears it and OR puts in the bitmap's pixel.
        const COLORREF oldBack = ::SetBkColor(hDC, RGB(255, 255, 255));
        const COLORREF oldText = ::SetTextColor(hDC, RGB(0, 0, 0));
        ::StretchBlt(hDC, target.left, target.top, target.Width(), target.Height(), mask, 0, 0, size.cx, size.cy,
                     SRCAND);
        ::StretchBlt(hDC, target.left, target.top, target.Width(), target.Height(), image, 0, 0, size.cx, size.cy,
                     SRCPAINT);
        ::SetBkColor(hDC, oldBack);
        ::SetTextColor(hDC, oldText);
        ::SelectObject(image, oldImage);
        ::DeleteObject(imageBitmap);
        ::DeleteDC(image);
        ::SelectObject(mask, oldMask);
        ::DeleteObject(maskBitmap);
        ::DeleteDC(mask);
    }
    ::SelectObject(source, oldSource);
    ::DeleteDC(source);
}

void CBCGPCaptionBar::OnPaint()
{
    CPaintDC dc(this);
    HDC hDC = dc.GetSafeHdc();
    CRect client;
    GetClientRect(&client);
    CBCGPVisualManager* look = CBCGPVisualManager::GetInstance();
    dc.FillSolidRect(&client, look->GetCaptionBarFaceColor());
    if (m_hBitmap)
        DrawTransparentBitmap(hDC, GetBitmapRect());
    CString text;
    GetWindowText(text);
    if (text.IsEmpty())
        return;
    CRect textRect = GetTextRect();
    // The old font is put back at the end; the early return for empty text comes before this
    // selection.
    HGDIOBJ oldFont = ::SelectObject(hDC, AfxGetSafeHandle(globalData.GetRegularFont()));
    ::SetBkMode(hDC, TRANSPARENT);
    ::SetTextColor(hDC, look->GetCaptionBarTextColor());
    // DT_NOPREFIX draws an ampersand as it is. Left alignment needs no flag, and text that is too
    // long ends in an ellipsis.
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
    // A text that fits is not clipped: glyphs may reach a little past their measured width.
    SIZE extent = {};
    ::GetTextExtentPoint32A(hDC, text, text.GetLength(), &extent);
    if (extent.cx <= textRect.Width())
        format |= DT_NOCLIP;
    if (m_textAlignment == ALIGN_RIGHT)
        format |= DT_RIGHT;
    else if (m_textAlignment == ALIGN_CENTER)
        format |= DT_CENTER;
    ::DrawTextA(hDC, text, text.GetLength(), &textRect, format);
    ::SelectObject(hDC, oldFont);
}

BOOL CBCGPCaptionBar::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased, since OnPaint fills the whole client area; erasing here as
    // well would cause flicker.
    return TRUE;
}

void CBCGPCaptionBar::OnSize(UINT, int, int)
{
    // Positions depend on the client size, so the whole bar is repainted, not just the newly
    // exposed strip.
    Invalidate();
}
