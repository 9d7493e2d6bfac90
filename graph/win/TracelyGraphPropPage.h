/*
 * Declares the page that exchanges a background colour and curve visibility with its opener.
 */
#pragma once

#include "TracelyPropertyPage.h"
#include "ZeltColorPicker.h"
#include "ZeltListCtrl.h"

// The plot area's page: background colour and which curves are shown.
class PLUMERIA_API CTracelyGraphPropPage : public CTracelyPropertyPage
{
    DECLARE_DYNCREATE(CTracelyGraphPropPage)

public:
    CTracelyGraphPropPage();
    ~CTracelyGraphPropPage() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnOK() override;

    COLORREF m_backColor;
    // Borrowed, null until the opener sets it before the page is shown.
    const CObList* m_pCurveList;
    // Becomes 1 once a curve's own dialog, opened from the list, reports success.
    int m_bCurvesChanged;

private:
    CZeltColorPicker m_backPicker;
    CZeltListCtrl m_listCurves;
};
