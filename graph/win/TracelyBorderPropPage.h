/*
 * Declares a page whose three public fields are plain values that can be set and read from
 * outside, while the two colour picker controls stay private to it.
 */
#pragma once

#include "TracelyPropertyPage.h"
#include "ZeltColorPicker.h"

// The border's page: shown flag, back and frame colour.
class PLUMERIA_API CTracelyBorderPropPage : public CTracelyPropertyPage
{
    DECLARE_DYNCREATE(CTracelyBorderPropPage)

public:
    CTracelyBorderPropPage();
    ~CTracelyBorderPropPage() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    int m_bVisible;
    COLORREF m_backColor;
    COLORREF m_frameColor;

private:
    CZeltColorPicker m_backPicker;
    CZeltColorPicker m_framePicker;
};
