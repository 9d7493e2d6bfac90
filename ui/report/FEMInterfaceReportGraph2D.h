#pragma once

#include "FEMInterfaceReportFigure.h"
#include "FEMInterfacePlotPropertyData.h"

// A plot figure: contour lines, colour map and field lines of the results,
// drawn from its own copy of the plot settings.
class PELLWICK_API CFEMInterfaceReportGraph2D : public CFEMInterfaceReportFigure
{
    DECLARE_SERIAL(CFEMInterfaceReportGraph2D)
public:
    explicit CFEMInterfaceReportGraph2D(CFEMInterfaceReportItem* pParent = nullptr);
    CFEMInterfaceReportGraph2D(const CFEMInterfaceReportGraph2D* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportGraph2D() override;

    // The plot settings are always kept in the layout of the current document version.
    void Serialize(CArchive& ar) override;
    CFEMInterfaceReportItem* Clone(CFEMInterfaceReportItem* pParent) override;
    CPropertyPage* GetPropertyPage(CFEMInterfaceProjectData* pProjectData) override;
    CString GetItemLabel() override;
    void Initialize(CFEMInterfaceProjectData* pProjectData) override;

    // Sets the caption from what the plot settings show.
    int OnChangePlotData();

    // Shared with the line-plot figure.
    static void SerializePlotData(CArchive& ar, CFEMInterfacePlotPropertyData& plotData);
    static void InitializePlotData(CFEMInterfacePlotPropertyData& plotData, CFEMInterfaceProjectData* pProjectData);
    static void CaptionFromPlotData(const CFEMInterfacePlotPropertyData& plotData, CString& caption);

    CFEMInterfacePlotPropertyData m_PlotPropertyData;
};
