/*
 * Gives views a white page and turns whatever OnDraw paints into a bitmap for the clipboard or a
 * file. Copying and saving both go through the virtual RenderToBitmap, so a view that overrides
 * OnDraw or RenderToBitmap changes both results. Bitmap ownership passes along with the handle,
 * and a null handle means failure.
 */
#include "BlankView.h"

#include "OrvantaDoc.h"

#include "ZeltImageUtils.h"

IMPLEMENT_DYNAMIC(CBlankView, CView)

BEGIN_MESSAGE_MAP(CBlankView, CView)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CBlankView::CBlankView()
{
}

CBlankView::~CBlankView()
{
}

COrvantaDoc* CBlankView::GetDocument() const
{
    return dynamic_cast<COrvantaDoc*>(m_pDocument);
}

BOOL CBlankView::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CBlankView::SetModelChanged()
{
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void CBlankView::OnDraw(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, RGB(255, 255, 255));
}

HBITMAP CBlankView::RenderToBitmap()
{
    CRect client;
    GetClientRect(&client);
    if (client.IsRectEmpty())
        return nullptr;
    CClientDC window(this);
    CDC memory;
    if (!memory.CreateCompatibleDC(&window))
        return nullptr;
    // Sized from the window DC, not the memory DC: a fresh memory DC holds a monochrome bitmap,
    // and one compatible with it would lose the colours.
    HBITMAP bitmap = ::CreateCompatibleBitmap(window.GetSafeHdc(), client.Width(), client.Height());
    if (!bitmap)
        return nullptr;
    HGDIOBJ old = ::SelectObject(memory.GetSafeHdc(), bitmap);
    OnDraw(&memory);
    ::SelectObject(memory.GetSafeHdc(), old);
    return bitmap;
}

BOOL CBlankView::CopyFigure()
{
    HBITMAP bitmap = RenderToBitmap();
    if (!bitmap)
        return FALSE;
    if (!::OpenClipboard(m_hWnd))
    {
        ::DeleteObject(bitmap);
        return FALSE;
    }
    ::EmptyClipboard();
    // Once SetClipboardData succeeds the system owns the bitmap, so it is deleted here just when
    // placing it failed.
    const BOOL placed = ::SetClipboardData(CF_BITMAP, bitmap) != nullptr;
    ::CloseClipboard();
    if (!placed)
        ::DeleteObject(bitmap);
    return placed;
}

BOOL CBlankView::SaveFigure(LPCSTR lpszPathName)
{
    HBITMAP bitmap = RenderToBitmap();
    if (!bitmap)
        return FALSE;
    CString extension = lpszPathName;
    const int dot = extension.ReverseFind('.');
    extension = dot >= 0 ? extension.Mid(dot + 1) : CString();
    extension.MakeLower();
    CZeltImageUtils utils;
    const BOOL written = utils.WriteToFile(bitmap, lpszPathName, extension == "png" ? 2 : 0);
    ::DeleteObject(bitmap);
    return written;
}
