/*
 * Creates fonts from a height given in tenths of a point, which it converts to the logical units
 * of a device context before it calls CreateFontIndirect.
 */
#include "gdi/Font.h"

#include "gdi/DC.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

BOOL CFont::CreatePointFont(int nPointSize, LPCSTR lpszFaceName, CDC* pDC)
{
    LOGFONTA logFont = {};
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfHeight = nPointSize;
    lstrcpynA(logFont.lfFaceName, lpszFaceName, LF_FACESIZE);
    return CreatePointFontIndirect(&logFont, pDC);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONTA* lpLogFont, CDC* pDC)
{
    HDC hDC = pDC ? pDC->m_hAttribDC : ::GetDC(nullptr);
    LOGFONTA logFont = *lpLogFont;
    // Tenths of a point into logical units of the device.
    POINT point = {0, ::MulDiv(::GetDeviceCaps(hDC, LOGPIXELSY), logFont.lfHeight, 720)};
    ::DPtoLP(hDC, &point, 1);
    POINT origin = {0, 0};
    ::DPtoLP(hDC, &origin, 1);
    // Subtracting the mapped origin leaves a pure length. At 96 dpi in MM_TEXT, 120 tenths give 96
    // * 120 / 720 = 16, so -16; negative asks for character height.
    logFont.lfHeight = -abs(point.y - origin.y);
    if (!pDC)
        ::ReleaseDC(nullptr, hDC);
    return CreateFontIndirect(&logFont);
}
