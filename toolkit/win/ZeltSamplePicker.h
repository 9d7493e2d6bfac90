#pragma once

#include "ZeltComboBox.h"

// An owner-drawn combo box of a fixed number of samples, drawn in one colour.
class FENWRIGHT_API CZeltSamplePicker : public CZeltComboBox
{
public:
    ~CZeltSamplePicker() override;

    void SetColor(COLORREF crColor);
    COLORREF GetColor() const { return m_crColor; }
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void PreSubclassWindow() override;

protected:
    // nItems samples; bSetStyle makes a subclassed box an owner-drawn drop-down list.
    CZeltSamplePicker(int nItems, BOOL bSetStyle);

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // The pen of the item's sample.
    virtual void GetSamplePen(int nItem, int& nStyle, int& nWidth) const;
    // The sample of the item with its pen selected: a line across the middle.
    virtual void DrawSample(HDC hDC, const RECT& rect, int nItem) const;

private:
    void InitializeData();

    int m_nItems;
    BOOL m_bSetStyle;
    int m_bFilled;
    COLORREF m_crColor;

    DECLARE_MESSAGE_MAP()
};
