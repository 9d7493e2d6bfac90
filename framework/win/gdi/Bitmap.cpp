/*
 * Creates bitmaps from resources and device contexts and keeps their dimension tags. A new handle
 * goes through Attach, whose result tells the caller whether creation worked.
 */
#include "gdi/Bitmap.h"

#include "app/ResourceChain.h"
#include "gdi/DC.h"

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

BOOL CBitmap::LoadBitmap(LPCSTR lpszResourceName)
{
    // The load must use the module found here, since the resource may live in a different module
    // than the calling code.
    HINSTANCE module = AfxFindResourceHandle(lpszResourceName, MAKEINTRESOURCEA(2));
    return Attach(::LoadBitmapA(module, lpszResourceName));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    return Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

CSize CBitmap::SetBitmapDimension(int nWidth, int nHeight)
{
    // Preset to zero, so a failed call yields 0 by 0 rather than stack garbage.
    SIZE old = {0, 0};
    ::SetBitmapDimensionEx(static_cast<HBITMAP>(m_hObject), nWidth, nHeight, &old);
    return old;
}

CSize CBitmap::GetBitmapDimension() const
{
    SIZE size = {0, 0};
    ::GetBitmapDimensionEx(static_cast<HBITMAP>(m_hObject), &size);
    return size;
}
