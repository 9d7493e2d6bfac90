/*
 * Declares a page with four public float fields for a curve's extents and the data exchange that
 * connects them to controls.
 */
#pragma once

#include "TracelyPropertyPage.h"

// The curve's extents, shown read-only.
class PLUMERIA_API CTracelyCurveDataPropPage : public CTracelyPropertyPage
{
    DECLARE_DYNCREATE(CTracelyCurveDataPropPage)

public:
    CTracelyCurveDataPropPage();
    ~CTracelyCurveDataPropPage() override;
    void DoDataExchange(CDataExchange* pDX) override;

    float m_fXMin;
    float m_fXMax;
    float m_fYMin;
    float m_fYMax;
};
