/*
 * Declares a sheet page whose public fields the caller fills before the sheet opens and reads back
 * after OK.
 */
#pragma once

#include "TracelyPropertyPage.h"

// The axis's scaling page: limits and tick intervals, automatic or given.
class PLUMERIA_API CTracelyAxisTicksPropPage : public CTracelyPropertyPage
{
    DECLARE_DYNCREATE(CTracelyAxisTicksPropPage)

public:
    CTracelyAxisTicksPropPage();
    ~CTracelyAxisTicksPropPage() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    int m_bShowMajorTicks;
    int m_bShowMinorTicks;
    int m_bAutoLimits;
    double m_dMin;
    double m_dMax;
    int m_bAutoTicks;
    double m_dMajor;
    double m_dMinor;
    // The scale type shared with the caller, 1 meaning logarithmic. It may be null and is not
    // owned, so it must outlive the page's use.
    int* m_pAxisType;

private:
    void FollowAxisType(BOOL bActivation);
    void OnAutoLimits();
    void OnAutoTicks();
};
