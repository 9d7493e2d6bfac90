// The window side of a data label in the native build: without windows it is neither drawn,
// labelled nor edited; each member answers as CTracelyObject does.
#include "TracelyDataLabel.h"

void CTracelyDataLabel::Draw(CDC* pDC) { CTracelyObject::Draw(pDC); }
CString CTracelyDataLabel::GetPropertyLabel() { return CTracelyObject::GetPropertyLabel(); }
BOOL CTracelyDataLabel::ShowProperty(CWnd* pParent) { return CTracelyObject::ShowProperty(pParent); }

// Without a device context there is nothing to measure the texts with.
BOOL CTracelyDataLabel::MeasureLines(int*, int*, int*)
{
    return FALSE;
}

// No mouse to follow: a selected box or anchor stays where it is.
void CTracelyDataLabel::DragBox(CPoint)
{
}

void CTracelyDataLabel::DragAnchor(CPoint)
{
}
