/*
 * Holds the state shared by graph objects: rectangle, text, colors, flags and font, with their
 * archive form. m_bHasFont tells whether m_font and m_logFont describe a live font, and the font
 * queries and Serialize go by it. Drawing, hit testing and property methods are neutral defaults
 * for derived classes. The Check functions raise the archive's exception when a loaded value is
 * out of range.
 */
#include "TracelyObject.h"

#include <cmath>
#include <cstring>

IMPLEMENT_SERIAL(CTracelyObject, CObject, 1)

CTracelyObject::CTracelyObject()
    : m_rect(0, 0, 0, 0), m_bVisible(TRUE), m_bSelected(FALSE), m_color(0x000000), m_backColor(0xFFFFFF),
      m_bHasFont(FALSE), m_nLastPage(0)
{
    std::memset(&m_logFont, 0, sizeof(m_logFont));
}

CTracelyObject::~CTracelyObject()
{
    DeleteFont();
}

void CTracelyObject::MakeLogFont(LOGFONT* pFont, int nHeight, const char* pszFace)
{
    // Zeroing first also ends the face name, since strncpy below writes no terminator when it
    // fills its 31 characters.
    std::memset(pFont, 0, sizeof(LOGFONT));
    pFont->lfHeight = nHeight;
    pFont->lfWeight = FW_NORMAL;
    pFont->lfCharSet = DEFAULT_CHARSET;
    pFont->lfOutPrecision = OUT_DEFAULT_PRECIS;
    pFont->lfClipPrecision = CLIP_DEFAULT_PRECIS;
    pFont->lfQuality = PROOF_QUALITY;
    pFont->lfPitchAndFamily = FF_ROMAN | VARIABLE_PITCH;
    // Longer face names are cut to the field.
    std::strncpy(pFont->lfFaceName, pszFace ? pszFace : "", LF_FACESIZE - 1);
}

// Leaves m_logFont as it was; m_bHasFont alone marks it as out of use.
void CTracelyObject::DeleteFont()
{
    m_font.DeleteObject();
    m_bHasFont = FALSE;
}

BOOL CTracelyObject::SetFont(int nHeight, CString strFace)
{
    LOGFONT lf;
    MakeLogFont(&lf, nHeight, (LPCTSTR)strFace);
    // The qualified call skips overrides, so a derived class with extra fonts must override this
    // overload too.
    return CTracelyObject::SetFont(&lf);
}

// Replaces the font; null asks for 16 high Times New Roman. On failure the object is left with no
// font, as the old one is already gone.
BOOL CTracelyObject::SetFont(const LOGFONT* pFont)
{
    DeleteFont();
    LOGFONT lf;
    if (pFont)
        lf = *pFont;
    else
        MakeLogFont(&lf, 16, "Times New Roman");
    // The caller's record may lack a terminator in a full name field.
    lf.lfFaceName[LF_FACESIZE - 1] = 0;
    if (!m_font.CreateFontIndirect(&lf))
        return FALSE;
    m_logFont = lf;
    m_bHasFont = TRUE;
    return TRUE;
}

// Returns the number of bytes copied, or 0 with pFont untouched when there is no font.
int CTracelyObject::GetLogFont(LOGFONT* pFont)
{
    if (!m_bHasFont || !pFont)
        return 0;
    *pFont = m_logFont;
    return (int)sizeof(LOGFONT);
}

int CTracelyObject::GetFontHeight()
{
    return m_bHasFont ? (int)m_logFont.lfHeight : 0;
}

CRect CTracelyObject::GetRect() { return m_rect; }
CString CTracelyObject::GetText() { return m_strText; }
BOOL CTracelyObject::IsVisible() { return m_bVisible; }
// One flag for all objects: while it is set, ShowsSelection is false everywhere, so it must be
// reset after the figure is drawn.
BOOL CTracelyObject::s_bDrawingFigure = FALSE;

BOOL CTracelyObject::IsSelected() { return m_bSelected; }
COLORREF CTracelyObject::GetColor() { return m_color; }
COLORREF CTracelyObject::GetBackColor() { return m_backColor; }
void CTracelyObject::SetRect(CRect rect) { m_rect = rect; }
void CTracelyObject::SetRect(int left, int top, int right, int bottom) { m_rect = CRect(left, top, right, bottom); }
void CTracelyObject::SetText(CString strText) { m_strText = strText; }
void CTracelyObject::SetVisible(BOOL bVisible) { m_bVisible = bVisible; }
void CTracelyObject::SetSelected(BOOL bSelected) { m_bSelected = bSelected; }
void CTracelyObject::SetColor(COLORREF color) { m_color = color; }
void CTracelyObject::SetBackColor(COLORREF color) { m_backColor = color; }

// Left and top belong to the rectangle, right and bottom do not: from 10 to 20, x = 10 is inside
// and 20 is outside. An empty rectangle holds no point.
BOOL CTracelyObject::PtInRect(CPoint point)
{
    return point.x >= m_rect.left && point.x < m_rect.right && point.y >= m_rect.top && point.y < m_rect.bottom;
}

BOOL CTracelyObject::HitTest(CPoint) { return FALSE; }
BOOL CTracelyObject::Select(CPoint) { return FALSE; }
CSize CTracelyObject::GetNeededSize(CDC*) { return CSize(0, 0); }
void CTracelyObject::Draw(CDC*) {}
BOOL CTracelyObject::ShowProperty(CWnd*) { return FALSE; }
CString CTracelyObject::GetPropertyLabel() { return CString(); }

void CTracelyObject::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << (LONG)m_rect.left << (LONG)m_rect.top << (LONG)m_rect.right << (LONG)m_rect.bottom;
        ar << m_strText;
        ar << (LONG)m_bVisible << (LONG)m_bSelected << (DWORD)m_color << (DWORD)m_backColor;
        // The flag tells the loader whether the font fields follow: five LONGs, eight BYTEs and
        // the face name, in the order read below.
        ar << (LONG)(m_bHasFont ? 1 : 0);
        if (m_bHasFont) {
            const LOGFONT& lf = m_logFont;
            ar << (LONG)lf.lfHeight << (LONG)lf.lfWidth << (LONG)lf.lfEscapement << (LONG)lf.lfOrientation
               << (LONG)lf.lfWeight;
            ar << (BYTE)lf.lfItalic << (BYTE)lf.lfUnderline << (BYTE)lf.lfStrikeOut << (BYTE)lf.lfCharSet
               << (BYTE)lf.lfOutPrecision << (BYTE)lf.lfClipPrecision << (BYTE)lf.lfQuality
               << (BYTE)lf.lfPitchAndFamily;
            ar << CString(lf.lfFaceName);
        }
    } else {
        // Drops the old font first, so an archive without one leaves the object with none.
        DeleteFont();
        LONG l = 0, t = 0, r = 0, b = 0;
        ar >> l >> t >> r >> b;
        const LONG values[4] = {l, t, r, b};
        // Checked before use, so widths and heights taken from m_rect stay within 2000000 and
        // cannot overflow.
        CheckPixels(ar, values, 4);
        m_rect = CRect(l, t, r, b);
        ar >> m_strText;
        LONG visible = 0, selected = 0, flag = 0;
        DWORD color = 0, back = 0;
        ar >> visible >> selected >> color >> back;
        m_bVisible = visible;
        m_bSelected = selected;
        m_color = color;
        m_backColor = back;
        ar >> flag;
        if (flag != 0) {
            LOGFONT lf;
            // Keeps the last byte of the face name zero after the strncpy below.
            std::memset(&lf, 0, sizeof(lf));
            LONG v[5];
            for (LONG& x : v)
                ar >> x;
            lf.lfHeight = v[0];
            lf.lfWidth = v[1];
            lf.lfEscapement = v[2];
            lf.lfOrientation = v[3];
            lf.lfWeight = v[4];
            BYTE by[8];
            for (BYTE& x : by)
                ar >> x;
            lf.lfItalic = by[0];
            lf.lfUnderline = by[1];
            lf.lfStrikeOut = by[2];
            lf.lfCharSet = by[3];
            lf.lfOutPrecision = by[4];
            lf.lfClipPrecision = by[5];
            lf.lfQuality = by[6];
            lf.lfPitchAndFamily = by[7];
            CString face;
            ar >> face;
            std::strncpy(lf.lfFaceName, (LPCTSTR)face, LF_FACESIZE - 1);
            // A virtual call, so a derived class rebuilds its own fonts on load, as CTracelyLegend
            // does with its bold one.
            SetFont(&lf);
        }
    }
}

// The limits themselves pass: 1000000 is accepted and 1000001 raises the exception.
void CTracelyObject::CheckPixels(CArchive& ar, const LONG* pValues, int nCount)
{
    for (int i = 0; i < nCount; ++i)
        if (pValues[i] > 1000000 || pValues[i] < -1000000)
            ar.ThrowArchiveException(CArchiveException::generic);
}

// Rejects NaN and both infinities.
void CTracelyObject::CheckFinite(CArchive& ar, const double* pValues, int nCount)
{
    for (int i = 0; i < nCount; ++i)
        if (!std::isfinite(pValues[i]))
            ar.ThrowArchiveException(CArchiveException::generic);
}

// Both ends are allowed, so with a limit of 100 the values 0 and 100 pass while -1 and 101 do not.
void CTracelyObject::CheckSize(CArchive& ar, LONG nValue, LONG nLimit)
{
    if (nValue < 0 || nValue > nLimit)
        ar.ThrowArchiveException(CArchiveException::generic);
}
