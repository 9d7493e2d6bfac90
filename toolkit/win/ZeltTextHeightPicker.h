#pragma once

#include "ZeltComboBox.h"

// A combo box of text heights; a height not in the list may be typed.
class FENWRIGHT_API CZeltTextHeightPicker : public CZeltComboBox
{
public:
    CZeltTextHeightPicker();
    ~CZeltTextHeightPicker() override;

    void PreSubclassWindow() override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

private:
    void InitializeData();

    int m_bFilled;

    DECLARE_MESSAGE_MAP()
};
