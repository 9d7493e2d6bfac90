// The window side of a subplot in the native build: without windows it is neither measured,
// drawn, labelled nor edited; each member answers as CTracelyObject does.
#include "TracelySubplot.h"

CSize CTracelySubplot::GetNeededSize(CDC* pDC) { return CTracelyObject::GetNeededSize(pDC); }
void CTracelySubplot::Draw(CDC* pDC) { CTracelyObject::Draw(pDC); }
CString CTracelySubplot::GetPropertyLabel() { return CTracelyObject::GetPropertyLabel(); }
BOOL CTracelySubplot::ShowProperty(CWnd* pParent) { return CTracelyObject::ShowProperty(pParent); }

// No mouse to follow: a selected legend stays where it is.
void CTracelySubplot::DragLegend(CPoint)
{
}
