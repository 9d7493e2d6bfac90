#pragma once

#include "ZeltSamplePicker.h"

// A combo box of the five line types, drawn as samples.
class FENWRIGHT_API CZeltLineTypePicker : public CZeltSamplePicker
{
public:
    CZeltLineTypePicker();
    ~CZeltLineTypePicker() override;

protected:
    void GetSamplePen(int nItem, int& nStyle, int& nWidth) const override;
};
