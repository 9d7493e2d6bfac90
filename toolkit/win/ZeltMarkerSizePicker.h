#pragma once

#include "ZeltComboBox.h"

// A combo box of marker sizes; a size not in the list may be typed.
class FENWRIGHT_API CZeltMarkerSizePicker : public CZeltComboBox
{
public:
    CZeltMarkerSizePicker();
    ~CZeltMarkerSizePicker() override;

    void PreSubclassWindow() override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

private:
    void InitializeData();

    int m_bFilled;

    DECLARE_MESSAGE_MAP()
};
