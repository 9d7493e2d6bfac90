#pragma once

#include "TracelyPropertyPage.h"
#include "ZeltColorPicker.h"

// The data label's look: shown and shadow flags, back, border and snap-line colour.
class PLUMERIA_API CTracelyDataLabelPropPage : public CTracelyPropertyPage
{
    DECLARE_DYNCREATE(CTracelyDataLabelPropPage)

public:
    CTracelyDataLabelPropPage();
    ~CTracelyDataLabelPropPage() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    int m_bVisible;
    int m_bShadow;
    COLORREF m_backColor;
    COLORREF m_borderColor;
    COLORREF m_snapLineColor;

private:
    CZeltColorPicker m_backPicker;
    CZeltColorPicker m_borderPicker;
    CZeltColorPicker m_snapPicker;
};
