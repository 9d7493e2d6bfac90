#pragma once

#include "TracelyPropertyPage.h"
#include "ZeltColorPicker.h"
#include "ZeltTextHeightPicker.h"

// The axis's view page: shown flag, label, colour, font height and scale type.
class PLUMERIA_API CTracelyAxisPropPage : public CTracelyPropertyPage
{
    DECLARE_DYNCREATE(CTracelyAxisPropPage)

public:
    CTracelyAxisPropPage();
    ~CTracelyAxisPropPage() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    int m_bVisible;
    CString m_strText;
    COLORREF m_color;
    COLORREF m_autoColor;
    int m_nFontHeight;
    int m_nAxisType;
    // The sheet's shared choice of scale type (0 normal, 1 logarithmic), or null.
    int* m_pAxisType;

private:
    CZeltColorPicker m_colorPicker;
    CZeltTextHeightPicker m_heightPicker;
};
