#pragma once

#include "ZeltSizePicker.h"

// A combo box of marker sizes; a size not in the list may be typed.
class FENWRIGHT_API CZeltMarkerSizePicker : public CZeltSizePicker
{
public:
    CZeltMarkerSizePicker();
    ~CZeltMarkerSizePicker() override;
};
