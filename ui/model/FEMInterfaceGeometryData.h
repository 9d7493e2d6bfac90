#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include "FEMGeometryAnalyserData.h"

// Settings of the geometry analysis: the tolerance and two switches of the analyser
// (each on exactly when it is 1).
class PELLWICK_API CFEMInterfaceGeometryData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceGeometryData)

public:
    CFEMInterfaceGeometryData();
    explicit CFEMInterfaceGeometryData(const CFEMInterfaceGeometryData* other);
    CFEMInterfaceGeometryData(const CFEMInterfaceGeometryData& other);
    ~CFEMInterfaceGeometryData() override;

    CFEMInterfaceGeometryData& operator=(const CFEMInterfaceGeometryData& other);

    void Serialize(CArchive& ar) override;

    void SetDefault();
    // The settings in force while a DXF drawing is imported: both switches on.
    void SetDefaultDXFImport();
    int Compare(const CFEMInterfaceGeometryData& other) const;
    CFEMGeometryAnalyserData ConvertToFEMData() const;

    double m_dTolerance;
    int m_nSplitCrossings;
    int m_nRemoveOpenSegments;
};

PELLWICK_API bool operator==(const CFEMInterfaceGeometryData& a, const CFEMInterfaceGeometryData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceGeometryData& a, const CFEMInterfaceGeometryData& b);
