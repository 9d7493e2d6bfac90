/*
 * Draws each sample as a marker centred in its rectangle: edges at 10 and 30 put it at 20.
 */
#include "ZeltMarkerTypePicker.h"

#include "ZeltPickerItems.h"

CZeltMarkerTypePicker::CZeltMarkerTypePicker() : CZeltSamplePicker(7, FALSE) {}

CZeltMarkerTypePicker::~CZeltMarkerTypePicker() = default;

void CZeltMarkerTypePicker::DrawSample(HDC hDC, const RECT& rect, int nItem) const
{
    ZeltDrawMarker(hDC, nItem, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}
