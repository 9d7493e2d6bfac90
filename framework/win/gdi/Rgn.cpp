/*
 * Supplies the run-time class information that CRgn declares in its header.
 */
#include "gdi/Rgn.h"

IMPLEMENT_DYNAMIC(CRgn, CGdiObject)
