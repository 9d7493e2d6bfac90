/*
 * Gives a new caption its default text and font; clicks use the plain rectangle, so selecting
 * outside it deselects the caption.
 */
#include "TracelyCaption.h"

IMPLEMENT_SERIAL(CTracelyCaption, CTracelyObject, 1)

CTracelyCaption::CTracelyCaption()
{
    m_strText = "Caption";
    SetFont(16, "Times New Roman");
}

CTracelyCaption::~CTracelyCaption() = default;

BOOL CTracelyCaption::HitTest(CPoint point)
{
    return PtInRect(point);
}

BOOL CTracelyCaption::Select(CPoint point)
{
    m_bSelected = PtInRect(point);
    return m_bSelected;
}
