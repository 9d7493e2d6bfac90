#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include <vector>

// Settings of the capacitance analysis: the boundary labels that name the electrodes and
// whether a report is written, and to which file.
class PELLWICK_API CFEMInterfaceCapacitanceData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceCapacitanceData)

public:
    CFEMInterfaceCapacitanceData();
    explicit CFEMInterfaceCapacitanceData(const CFEMInterfaceCapacitanceData* other);
    ~CFEMInterfaceCapacitanceData() override;

    CFEMInterfaceCapacitanceData& operator=(const CFEMInterfaceCapacitanceData& other);

    // Loading appends the labels read to those held.
    void Serialize(CArchive& ar) override;

    void SetDefault();
    int Compare(const CFEMInterfaceCapacitanceData& other) const;

    int m_nCreateReport;
    CString m_strReportFile;
    std::vector<CString> m_Labels;

private:
    CFEMInterfaceCapacitanceData(const CFEMInterfaceCapacitanceData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceCapacitanceData& a, const CFEMInterfaceCapacitanceData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceCapacitanceData& a, const CFEMInterfaceCapacitanceData& b);
