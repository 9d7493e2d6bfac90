// The window side of an axis in the native build: without windows it is neither measured,
// drawn, labelled nor edited; each member answers as CTracelyObject does.
#include "TracelyAxis.h"

CSize CTracelyAxis::GetNeededSize(CDC* pDC) { return CTracelyObject::GetNeededSize(pDC); }
void CTracelyAxis::Draw(CDC* pDC) { CTracelyObject::Draw(pDC); }
CString CTracelyAxis::GetPropertyLabel() { return CTracelyObject::GetPropertyLabel(); }
BOOL CTracelyAxis::ShowProperty(CWnd* pParent) { return CTracelyObject::ShowProperty(pParent); }
