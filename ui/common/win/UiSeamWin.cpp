/*
 * Takes the menu background colour from the current system colours.
 */
#include "UiSeam.h"

COLORREF UiSeam::MenuColor()
{
    return ::GetSysColor(COLOR_MENU);
}
