#pragma once

#include "ZeltComboBox.h"

// A combo box of the seven marker shapes, drawn as samples.
class FENWRIGHT_API CZeltMarkerTypePicker : public CZeltComboBox
{
public:
    CZeltMarkerTypePicker();
    ~CZeltMarkerTypePicker() override;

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
