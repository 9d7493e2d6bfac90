#pragma once

#include "ZeltComboBox.h"

// A combo box of the five line types, drawn as samples.
class FENWRIGHT_API CZeltLineTypePicker : public CZeltComboBox
{
public:
    CZeltLineTypePicker();
    ~CZeltLineTypePicker() override;

    void SetColor(COLORREF crColor);
    COLORREF GetColor() const { return m_crColor; }
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void PreSubclassWindow() override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

private:
    void InitializeData();

    int m_bFilled;
    COLORREF m_crColor;

    DECLARE_MESSAGE_MAP()
};
