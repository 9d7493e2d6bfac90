#pragma once

#include "ZeltSamplePicker.h"

// A combo box of the line widths 1 to 5 pixels, drawn as samples.
class FENWRIGHT_API CZeltLineWidthPicker : public CZeltSamplePicker
{
public:
    CZeltLineWidthPicker();
    ~CZeltLineWidthPicker() override;

protected:
    void GetSamplePen(int nItem, int& nStyle, int& nWidth) const override;
};
