// The window side of a legend in the native build: without windows it is neither measured,
// drawn, labelled nor edited; each member answers as CTracelyObject does.
#include "TracelyLegend.h"

CSize CTracelyLegend::GetNeededSize(CDC* pDC) { return CTracelyObject::GetNeededSize(pDC); }
void CTracelyLegend::Draw(CDC* pDC) { CTracelyObject::Draw(pDC); }
CString CTracelyLegend::GetPropertyLabel() { return CTracelyObject::GetPropertyLabel(); }
BOOL CTracelyLegend::ShowProperty(CWnd* pParent) { return CTracelyObject::ShowProperty(pParent); }
