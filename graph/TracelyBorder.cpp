/*
 * Implements a rectangular graph object that can be hit and selected, and that archives its frame
 * colour and the flag beside it after the base class data.
 */
#include "TracelyBorder.h"

IMPLEMENT_SERIAL(CTracelyBorder, CTracelyObject, 1)

CTracelyBorder::CTracelyBorder() : m_bUseFrameColor(TRUE), m_frameColor(0x000000)
{
    // Top is 100 and bottom is 0, so CRect's own Height() is negative here.
    m_rect = CRect(0, 100, 100, 0);
    m_color = 0xC8C8C8;
    m_backColor = 0xC8C8C8;
}

CTracelyBorder::~CTracelyBorder() = default;

BOOL CTracelyBorder::HitTest(CPoint point)
{
    return PtInRect(point);
}

BOOL CTracelyBorder::Select(CPoint point)
{
    m_bSelected = PtInRect(point);
    return m_bSelected;
}

void CTracelyBorder::Serialize(CArchive& ar)
{
    CTracelyObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (LONG)m_bUseFrameColor << (DWORD)m_frameColor;
    } else {
        // The locals have the same LONG and DWORD types as the written values, so both directions
        // move equal sizes.
        LONG flag = 0;
        DWORD color = 0;
        ar >> flag >> color;
        m_bUseFrameColor = flag;
        m_frameColor = color;
    }
}
