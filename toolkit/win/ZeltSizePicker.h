#pragma once

#include "ZeltComboBox.h"

// A drop-down combo box of listed sizes; a size not in the list may be typed.
class FENWRIGHT_API CZeltSizePicker : public CZeltComboBox
{
public:
    ~CZeltSizePicker() override;

    void PreSubclassWindow() override;

protected:
    // The items stay owned by the caller (static texts).
    CZeltSizePicker(const char* const* pItems, int nItems);

    int OnCreate(LPCREATESTRUCT lpCreateStruct);

private:
    void InitializeData();

    const char* const* m_pItems;
    int m_nItems;
    int m_bFilled;

    DECLARE_MESSAGE_MAP()
};
