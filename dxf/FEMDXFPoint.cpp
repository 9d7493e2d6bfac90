/*
 * Defines the point's virtual destructor out of line; it releases nothing.
 */
#include "FEMDXFPoint.h"

CFEMDXFPoint::~CFEMDXFPoint() {}
