#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"
#include "TagContourPlotData.h"

#include <vector>

// Contour lines of a result quantity: levels with their styles and a palette.
// The version string decides which fields are stored; it is neither copied nor compared.
class PELLWICK_API CFEMInterfaceContourPlotData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceContourPlotData)

public:
    CFEMInterfaceContourPlotData();
    // Leaves the version string empty.
    explicit CFEMInterfaceContourPlotData(const CFEMInterfaceContourPlotData* other);
    ~CFEMInterfaceContourPlotData() override;

    CFEMInterfaceContourPlotData& operator=(const CFEMInterfaceContourPlotData& other);

    // Loading appends the levels and styles read to those held.
    void Serialize(CArchive& ar) override;

    void SetDefault();
    int Compare(const CFEMInterfaceContourPlotData& other) const;

    CString m_strVersion;
    int m_nShow;
    int m_nTaskType;
    int m_nQuantity;
    int m_nShow2;
    int m_nShow3;
    int m_nPalette;
    std::vector<double> m_Levels;
    CList<tagCONTOURPLOTDATA, const tagCONTOURPLOTDATA&> m_LevelStyles;

private:
    CFEMInterfaceContourPlotData(const CFEMInterfaceContourPlotData&) = delete;
    void CopyFrom(const CFEMInterfaceContourPlotData& other);
};

PELLWICK_API bool operator==(const CFEMInterfaceContourPlotData& a, const CFEMInterfaceContourPlotData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceContourPlotData& a, const CFEMInterfaceContourPlotData& b);
