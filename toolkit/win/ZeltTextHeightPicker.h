#pragma once

#include "ZeltSizePicker.h"

// A combo box of text heights; a height not in the list may be typed.
class FENWRIGHT_API CZeltTextHeightPicker : public CZeltSizePicker
{
public:
    CZeltTextHeightPicker();
    ~CZeltTextHeightPicker() override;
};
