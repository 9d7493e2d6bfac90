/*
 * Defines the point's virtual destructor out of line, with an empty body.
 */
#include "GeometryPoint.h"

CGeometryPoint::~CGeometryPoint() {}
