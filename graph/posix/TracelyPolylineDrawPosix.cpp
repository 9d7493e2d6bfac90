// The window side of a polyline in the native build: without windows it is not drawn.
#include "TracelyPolyline.h"

void CTracelyPolyline::Draw(CDC* pDC, CTracelyTransform* pTransform) { CTracelyInterpolator::Draw(pDC, pTransform); }
