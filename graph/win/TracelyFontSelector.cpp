/*
 * Selects a font into a DC for the lifetime of the object and puts the former font back in the
 * destructor. Only a font created here is deleted.
 */
#include "TracelyFontSelector.h"

#include <cstring>

CTracelyFontSelector::CTracelyFontSelector(HDC hDC, int nHeight, CString strFace, int nEscapement)
    : m_hDC(hDC), m_hFont(nullptr), m_hOldFont(nullptr)
{
    LOGFONTA lf;
    std::memset(&lf, 0, sizeof(lf));
    lf.lfHeight = nHeight;
    lf.lfEscapement = nEscapement;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = PROOF_QUALITY;
    lf.lfPitchAndFamily = FF_ROMAN | VARIABLE_PITCH;
    // Copies at most 31 characters; the cleared structure supplies the terminating NUL.
    std::strncpy(lf.lfFaceName, (LPCTSTR)strFace, LF_FACESIZE - 1);
    m_hFont = ::CreateFontIndirectA(&lf);
    if (m_hFont)
        m_hOldFont = ::SelectObject(hDC, m_hFont);
}

CTracelyFontSelector::CTracelyFontSelector(HDC hDC, HFONT hFont) : m_hDC(hDC), m_hFont(nullptr), m_hOldFont(nullptr)
{
    // m_hFont stays null, which keeps the destructor from deleting the caller's font.
    if (hFont)
        m_hOldFont = ::SelectObject(hDC, hFont);
}

CTracelyFontSelector::~CTracelyFontSelector()
{
    // The old font goes back first, because a font should not be deleted while a DC still has it
    // selected.
    if (m_hOldFont)
        ::SelectObject(m_hDC, m_hOldFont);
    if (m_hFont)
        ::DeleteObject(m_hFont);
}
