/*
 * Declares a page that holds copies of a legend's settings and never touches the legend itself.
 */
#pragma once

#include "TracelyPropertyPage.h"
#include "ZeltColorPicker.h"
#include "ZeltTextHeightPicker.h"

// The legend's page: shown and shadow flags, three colours and the font height.
class PLUMERIA_API CTracelyLegendPropPage : public CTracelyPropertyPage
{
    DECLARE_DYNCREATE(CTracelyLegendPropPage)

public:
    CTracelyLegendPropPage();
    ~CTracelyLegendPropPage() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // The constructor's values are placeholders for the members below too; the opener overwrites
    // them before the page is shown.
    int m_bVisible;
    int m_bShadow;
    COLORREF m_backColor;
    COLORREF m_frameColor;
    COLORREF m_color;
    // Exchanged as a whole number through the height picker's text.
    int m_nFontHeight;

private:
    CZeltColorPicker m_backPicker;
    CZeltColorPicker m_framePicker;
    CZeltColorPicker m_textPicker;
    CZeltTextHeightPicker m_heightPicker;
};
