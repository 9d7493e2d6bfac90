// The window side of a caption in the native build: without windows it is neither measured,
// drawn, labelled nor edited; each member answers as CTracelyObject does.
#include "TracelyCaption.h"

CSize CTracelyCaption::GetNeededSize(CDC* pDC) { return CTracelyObject::GetNeededSize(pDC); }
void CTracelyCaption::Draw(CDC* pDC) { CTracelyObject::Draw(pDC); }
CString CTracelyCaption::GetPropertyLabel() { return CTracelyObject::GetPropertyLabel(); }
BOOL CTracelyCaption::ShowProperty(CWnd* pParent) { return CTracelyObject::ShowProperty(pParent); }
