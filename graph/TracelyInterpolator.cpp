/*
 * Supplies do-nothing defaults, so a derived interpolator overrides just what it supports.
 */
#include "TracelyInterpolator.h"

CTracelyInterpolator::~CTracelyInterpolator() = default;
void CTracelyInterpolator::SetPoints(const std::vector<CTracelyPoint>&) {}
void CTracelyInterpolator::Clear() {}
void CTracelyInterpolator::Draw(CDC*, CTracelyTransform*) {}
// Leaves all four outputs untouched, so callers need values set beforehand.
void CTracelyInterpolator::GetExtents(double*, double*, double*, double*) {}
BOOL CTracelyInterpolator::HitTest(int, int, CTracelyTransform*, int) { return FALSE; }
int CTracelyInterpolator::FindNearestPoint(CPoint, CTracelyTransform*, double*, double*) { return 0; }
int CTracelyInterpolator::FindPointAt(CPoint, CTracelyTransform*, double*, double*) { return 0; }
// The same -1 that CTracelyPlotData::Distance gives when it has no interpolator.
int CTracelyInterpolator::Distance(int, int, CTracelyTransform*, int) { return -1; }
