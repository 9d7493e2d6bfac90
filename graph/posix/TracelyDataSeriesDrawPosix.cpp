// The window side of a data series in the native build: without windows it is neither drawn,
// labelled nor edited; each member answers as CTracelyObject does.
#include "TracelyDataSeries.h"

void CTracelyDataSeries::Draw(CDC* pDC) { CTracelyObject::Draw(pDC); }
CString CTracelyDataSeries::GetPropertyLabel() { return CTracelyObject::GetPropertyLabel(); }
BOOL CTracelyDataSeries::ShowProperty(CWnd* pParent) { return CTracelyObject::ShowProperty(pParent); }
