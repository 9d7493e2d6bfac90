// The window side of a cubic spline in the native build: without windows it is not drawn.
#include "TracelyCubicSpline.h"

void CTracelyCubicSpline::Draw(CDC* pDC, CTracelyTransform* pTransform) { CTracelyInterpolator::Draw(pDC, pTransform); }
