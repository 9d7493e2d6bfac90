#pragma once

#include "ZeltSamplePicker.h"

// A combo box of the seven marker shapes, drawn as samples.
class FENWRIGHT_API CZeltMarkerTypePicker : public CZeltSamplePicker
{
public:
    CZeltMarkerTypePicker();
    ~CZeltMarkerTypePicker() override;

protected:
    void DrawSample(HDC hDC, const RECT& rect, int nItem) const override;
};
