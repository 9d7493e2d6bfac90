// The window side of a curve in the native build: without windows it is neither labelled nor
// edited; each member answers as CTracelyObject does.
#include "TracelyPlotData.h"

CString CTracelyPlotData::GetPropertyLabel() { return CTracelyObject::GetPropertyLabel(); }
BOOL CTracelyPlotData::ShowProperty(CWnd* pParent) { return CTracelyObject::ShowProperty(pParent); }
