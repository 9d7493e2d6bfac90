/*
 * Gives each sample a solid pen one pixel wider than its index, so item 0 is drawn 1 wide.
 */
#include "ZeltLineWidthPicker.h"

CZeltLineWidthPicker::CZeltLineWidthPicker() : CZeltSamplePicker(5, TRUE) {}

CZeltLineWidthPicker::~CZeltLineWidthPicker() = default;

void CZeltLineWidthPicker::GetSamplePen(int nItem, int& nStyle, int& nWidth) const
{
    nStyle = PS_SOLID;
    nWidth = nItem + 1;
}
