#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include "FEMInterfaceContourPlotData.h"
#include "FEMInterfaceFieldLinesData.h"
#include "FEMInterfaceLinePlotData.h"
#include "FEMInterfaceSurfacePlotData.h"

#include <vector>

// How a project's results are plotted. Flag word 1: bit 0 the first display switch,
// bits 4-31 subdomains 32 to 59 (bit k - 28); flag word 2: bit 0 the second display
// switch, bits 1-31 subdomains 1 to 31 (bit k). The version string decides the stored
// layout of the contour part.
class PELLWICK_API CFEMInterfacePlotPropertyData : public CObject
{
    DECLARE_SERIAL(CFEMInterfacePlotPropertyData)

public:
    CFEMInterfacePlotPropertyData();
    explicit CFEMInterfacePlotPropertyData(const CFEMInterfacePlotPropertyData* other);
    ~CFEMInterfacePlotPropertyData() override;

    // Keeps the target's version string.
    CFEMInterfacePlotPropertyData& operator=(const CFEMInterfacePlotPropertyData& other);

    void Serialize(CArchive& ar) override;

    // Keeps the version string.
    void SetDefault();
    int Compare(const CFEMInterfacePlotPropertyData& other) const;

    // Rebuilds the per-subdomain visibility for the given number of named subdomains.
    void UpdatePlotInSubdomain(int count);

    CString m_strVersion;
    DWORD m_dwFlags1;
    DWORD m_dwFlags2;
    std::vector<int> m_PlotInSubdomain;
    CFEMInterfaceContourPlotData m_ContourPlotData;
    CFEMInterfaceSurfacePlotData m_SurfacePlotData;
    CFEMInterfaceFieldLinesData m_FieldLinesData;
    CFEMInterfaceLinePlotData m_LinePlotData;

private:
    CFEMInterfacePlotPropertyData(const CFEMInterfacePlotPropertyData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfacePlotPropertyData& a, const CFEMInterfacePlotPropertyData& b);
PELLWICK_API bool operator!=(const CFEMInterfacePlotPropertyData& a, const CFEMInterfacePlotPropertyData& b);
