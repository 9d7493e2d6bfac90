#pragma once

#include "TracelyPropertyPage.h"
#include "ZeltColorPicker.h"
#include "ZeltLineTypePicker.h"
#include "ZeltLineWidthPicker.h"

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

protected:
    // A colour picker closed: the samples take the new colours.
    LRESULT OnColorCloseUp(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The samples of each group's pickers in that group's colour.
    void ColorSamples();
    CZeltColorPicker m_majorPicker;
    CZeltColorPicker m_minorPicker;
    CZeltLineTypePicker m_majorTypePicker;
    CZeltLineWidthPicker m_majorWidthPicker;
    CZeltLineTypePicker m_minorTypePicker;
    CZeltLineWidthPicker m_minorWidthPicker;
};
