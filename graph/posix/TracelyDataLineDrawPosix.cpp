// The window side of a data line in the native build: without windows it is not drawn; the
// member answers as CTracelyObject does.
#include "TracelyDataLine.h"

void CTracelyDataLine::Draw(CDC* pDC) { CTracelyObject::Draw(pDC); }
