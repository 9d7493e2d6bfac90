#pragma once

#include "TracelyPropertyPage.h"
#include "ZeltColorPicker.h"

// The axis's grid page: major and minor lines with type, colour and width.
class PLUMERIA_API CTracelyAxisGridPropPage : public CTracelyPropertyPage
{
    DECLARE_DYNCREATE(CTracelyAxisGridPropPage)

public:
    CTracelyAxisGridPropPage();
    ~CTracelyAxisGridPropPage() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    int m_bShowMajor;
    int m_nMajorType;
    COLORREF m_majorColor;
    int m_nMajorWidth;
    int m_bShowMinor;
    int m_nMinorType;
    COLORREF m_minorColor;
    int m_nMinorWidth;

private:
    CZeltColorPicker m_majorPicker;
    CZeltColorPicker m_minorPicker;
};
