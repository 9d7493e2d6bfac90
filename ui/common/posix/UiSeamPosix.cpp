/*
 * Answers with a fixed light grey, asking no system setting.
 */
#include "UiSeam.h"

COLORREF UiSeam::MenuColor()
{
    return RGB(240, 240, 240);
}
