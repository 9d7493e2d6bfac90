#pragma once

#include "TracelyPropertyPage.h"
#include "ZeltColorPicker.h"
#include "ZeltTextHeightPicker.h"

// The data label's texts: axis names, comment, text colour and height.
class PLUMERIA_API CTracelyDataLabelTextPropPage : public CTracelyPropertyPage
{
    DECLARE_DYNCREATE(CTracelyDataLabelTextPropPage)

public:
    CTracelyDataLabelTextPropPage();
    ~CTracelyDataLabelTextPropPage() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CString m_strXName;
    CString m_strYName;
    CString m_strComment;
    COLORREF m_color;
    int m_nFontHeight;
    // What "Set default" puts back.
    CString m_strDefaultXName;
    CString m_strDefaultYName;

private:
    CZeltColorPicker m_colorPicker;
    CZeltTextHeightPicker m_heightPicker;
};
