/*
 * Declares a page that keeps its editable values in public fields, apart from the private picker
 * controls that display them.
 */
#pragma once

#include "TracelyPropertyPage.h"
#include "ZeltColorPicker.h"
#include "ZeltTextHeightPicker.h"

// The caption's page: shown flag, text, colour and font height.
class PLUMERIA_API CTracelyCaptionPropPage : public CTracelyPropertyPage
{
    DECLARE_DYNCREATE(CTracelyCaptionPropPage)

public:
    CTracelyCaptionPropPage();
    ~CTracelyCaptionPropPage() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    int m_bVisible;
    CString m_strText;
    COLORREF m_color;
    // Compared with the font's height after OK, so an unchanged value keeps the existing font.
    int m_nFontHeight;

private:
    CZeltColorPicker m_colorPicker;
    CZeltTextHeightPicker m_heightPicker;
};
