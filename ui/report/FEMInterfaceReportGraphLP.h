/*
 * Declares the line-plot figure, which adds its own plot settings to the caption, size and area
 * inherited from the figure base.
 */
#pragma once

#include "FEMInterfaceReportFigure.h"
#include "FEMInterfacePlotPropertyData.h"

// A line-plot figure: kept in templates, neither offered nor written.
class PELLWICK_API CFEMInterfaceReportGraphLP : public CFEMInterfaceReportFigure
{
    DECLARE_SERIAL(CFEMInterfaceReportGraphLP)
public:
    explicit CFEMInterfaceReportGraphLP(CFEMInterfaceReportItem* pParent = nullptr);
    CFEMInterfaceReportGraphLP(const CFEMInterfaceReportGraphLP* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportGraphLP() override;

    void Serialize(CArchive& ar) override;
    CFEMInterfaceReportItem* Clone(CFEMInterfaceReportItem* pParent) override;
    CPropertyPage* GetPropertyPage(CFEMInterfaceProjectData* pProjectData) override;
    CString GetItemLabel() override;
    void Initialize(CFEMInterfaceProjectData* pProjectData) override;

    // Call this after editing m_PlotPropertyData; neither Initialize nor Serialize derives the
    // caption from the settings.
    int OnChangePlotData();

    // Held by value and filled from the project by Initialize.
    CFEMInterfacePlotPropertyData m_PlotPropertyData;
};
