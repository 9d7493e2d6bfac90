#pragma once

#include "OrvWinDlg.h"

// The sample of the colour dialog: the new colour above the current one.
class CZeltColorSample : public CButton
{
public:
    CZeltColorSample();
    ~CZeltColorSample() override;

    void SetColors(COLORREF crCurrent, COLORREF crNew);
    void SetNewColor(COLORREF crNew);
    COLORREF GetNewColor() const { return m_crNewColor; }
    COLORREF GetCurrentColor() const { return m_crCurrentColor; }

    void PreSubclassWindow() override;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    COLORREF m_crCurrentColor;
    COLORREF m_crNewColor;

    DECLARE_MESSAGE_MAP()
};
