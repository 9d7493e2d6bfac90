#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include "FEMInterfaceFieldLinesCompTypeData.h"

#include <vector>

// The selection of the field-line comparison graph: the quantity and one entry per
// computed field line. Only the quantity is stored.
class PELLWICK_API CFEMInterfaceFieldLinesCompPlotData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceFieldLinesCompPlotData)

public:
    CFEMInterfaceFieldLinesCompPlotData();
    explicit CFEMInterfaceFieldLinesCompPlotData(const CFEMInterfaceFieldLinesCompPlotData* other);
    CFEMInterfaceFieldLinesCompPlotData(const CFEMInterfaceFieldLinesCompPlotData& other);
    ~CFEMInterfaceFieldLinesCompPlotData() override;

    CFEMInterfaceFieldLinesCompPlotData& operator=(const CFEMInterfaceFieldLinesCompPlotData& other);

    void Serialize(CArchive& ar) override;

    void SetDefault();

    int m_nQuantity;
    std::vector<CFEMInterfaceFieldLinesCompTypeData> m_Types;
};
