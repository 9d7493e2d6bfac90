/*
 * Supplies the run-time class information that CPalette declares in its header.
 */
#include "gdi/Palette.h"

IMPLEMENT_DYNAMIC(CPalette, CGdiObject)
