// The window side of a border in the native build: without windows it is neither drawn,
// labelled nor edited; each member answers as CTracelyObject does.
#include "TracelyBorder.h"

void CTracelyBorder::Draw(CDC* pDC) { CTracelyObject::Draw(pDC); }
CString CTracelyBorder::GetPropertyLabel() { return CTracelyObject::GetPropertyLabel(); }
BOOL CTracelyBorder::ShowProperty(CWnd* pParent) { return CTracelyObject::ShowProperty(pParent); }
