/*
 * Owns one pen and keeps it selected in a DC for the object's lifetime. The constructors start
 * with a plain pen; SetLineType can swap it for a patterned one, and the destructor puts back the
 * pen that was there before.
 */
#include "ZeltPenSelector.h"

CZeltPenSelector::CZeltPenSelector(HDC hDC, COLORREF color) : m_hDC(hDC), m_hPen(nullptr), m_hOldPen(nullptr)
{
    Select(::CreatePen(PS_SOLID, 1, color));
}

CZeltPenSelector::CZeltPenSelector(HDC hDC, int nStyle, int nWidth, COLORREF color)
    : m_hDC(hDC), m_hPen(nullptr), m_hOldPen(nullptr)
{
    Select(::CreatePen(nStyle, nWidth, color));
}

CZeltPenSelector::~CZeltPenSelector()
{
    if (m_hOldPen)
        ::SelectObject(m_hDC, m_hOldPen);
    if (m_hPen)
        ::DeleteObject(m_hPen);
}

void CZeltPenSelector::Select(HPEN hPen)
{
    m_hPen = hPen;
    // Without a pen the DC keeps its own, and m_hOldPen stays null so the destructor has nothing
    // to put back.
    if (!hPen)
        return;
    HGDIOBJ hOld = ::SelectObject(m_hDC, hPen);
    if (!m_hOldPen)
        m_hOldPen = hOld;
}

void CZeltPenSelector::GetLinePattern(int nLineType, int nWidth, DWORD* pPattern)
{
    static const DWORD kSolid[] = {6, 0};
    static const DWORD kDash[] = {6, 6};
    static const DWORD kDot[] = {3, 3};
    static const DWORD kDashDot[] = {9, 6, 3, 6};
    static const DWORD kDashDotDot[] = {9, 3, 3, 3, 3, 3};
    const DWORD* basic = kSolid;
    int n = 2;
    switch (nLineType) {
    case 1: basic = kDash; break;
    case 2: basic = kDot; break;
    case 3: basic = kDashDot; n = 4; break;
    case 4: basic = kDashDotDot; n = 6; break;
    default: break; // solid, also for a line type from a damaged file
    }
    // Dashes grow with the width: type 3 at width 5 has scale 5 / 2 + 1 = 3, giving 27, 18, 9, 18.
    // The lengths 2, 4 and 6 all divide 12, so the array ends on a whole cycle.
    const DWORD scale = (DWORD)((nWidth > 0 ? nWidth : 0) / 2 + 1);
    for (int i = 0; i < 12; ++i)
        pPattern[i] = basic[i % n] * scale;
}

void CZeltPenSelector::SetLineType(int nLineType, int nWidth, COLORREF color)
{
    // The pen in use must leave the DC before it can be deleted. m_hOldPen is kept for the
    // destructor.
    if (m_hOldPen)
        ::SelectObject(m_hDC, m_hOldPen);
    if (m_hPen)
        ::DeleteObject(m_hPen);
    m_hPen = nullptr;
    DWORD pattern[12];
    GetLinePattern(nLineType, nWidth, pattern);
    LOGBRUSH brush = {BS_SOLID, color, 0};
    HPEN hPen = ::ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE, (DWORD)(nWidth > 0 ? nWidth : 1), &brush, 12, pattern);
    // Types 0 to 4 equal the GDI styles PS_SOLID to PS_DASHDOTDOT, so they pass straight through;
    // others become solid.
    if (!hPen)
        hPen = ::CreatePen((nLineType >= 0 && nLineType <= 4) ? nLineType : PS_SOLID, nWidth, color);
    m_hPen = hPen;
    if (hPen)
        ::SelectObject(m_hDC, hPen);
}
