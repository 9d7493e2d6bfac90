#pragma once

#include "TracelyPropertyPage.h"
#include "ZeltColorPicker.h"

// The curve's look: smoothing, name, line and markers.
class PLUMERIA_API CTracelyCurvePropPage : public CTracelyPropertyPage
{
    DECLARE_DYNCREATE(CTracelyCurvePropPage)

public:
    CTracelyCurvePropPage();
    ~CTracelyCurvePropPage() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    int m_bSmoothing;
    CString m_strName;
    int m_bShowMarkers;
    int m_nMarkerSize;
    COLORREF m_color;
    COLORREF m_tableColor;
    int m_nLineType;
    int m_nLineWidth;
    int m_nMarkerType;

private:
    void EnableMarkers();
    CZeltColorPicker m_colorPicker;
};
