#pragma once

#include "TracelyPropertyPage.h"
#include "ZeltColorPicker.h"
#include "ZeltLineTypePicker.h"
#include "ZeltLineWidthPicker.h"
#include "ZeltMarkerSizePicker.h"
#include "ZeltMarkerTypePicker.h"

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

protected:
    // A colour picker closed: the samples take the new colours.
    LRESULT OnColorCloseUp(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void EnableMarkers();
    // The samples of the three pickers in the curve's colour.
    void ColorSamples();
    CZeltColorPicker m_colorPicker;
    CZeltLineTypePicker m_lineTypePicker;
    CZeltLineWidthPicker m_lineWidthPicker;
    CZeltMarkerTypePicker m_markerTypePicker;
    CZeltMarkerSizePicker m_markerSizePicker;
};
