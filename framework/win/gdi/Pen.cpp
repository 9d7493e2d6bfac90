/*
 * Supplies the run-time class information that CPen declares in its header.
 */
#include "gdi/Pen.h"

IMPLEMENT_DYNAMIC(CPen, CGdiObject)
