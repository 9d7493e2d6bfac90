/*
 * Empty bodies for the pure virtual methods, so the class can be instantiated.
 */
#include "GeometrySnapCrossPoint.h"

void CGeometrySnapCrossPoint::GetSnapPoint(CGeometryArc*) {}
void CGeometrySnapCrossPoint::GetSnapPoint(CGeometryLine*) {}
void CGeometrySnapCrossPoint::Apply() {}
