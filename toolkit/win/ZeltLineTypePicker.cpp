/*
 * Gives each sample its own pen style, all one pixel wide, as plain GDI pens show dashes only at
 * that width.
 */
#include "ZeltLineTypePicker.h"

CZeltLineTypePicker::CZeltLineTypePicker() : CZeltSamplePicker(5, TRUE) {}

CZeltLineTypePicker::~CZeltLineTypePicker() = default;

void CZeltLineTypePicker::GetSamplePen(int nItem, int& nStyle, int& nWidth) const
{
    static const int styles[5] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
    nStyle = styles[nItem % 5];
    nWidth = 1;
}
