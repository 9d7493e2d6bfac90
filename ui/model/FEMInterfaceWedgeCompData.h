#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include "FEMInterfaceWedgeCompMainData.h"
#include "FEMInterfaceWedgeCompAdvancedData.h"
#include "FEMInterfaceWedgeCompCoefData.h"

// Settings of the wedge analysis.
class PELLWICK_API CFEMInterfaceWedgeCompData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceWedgeCompData)

public:
    CFEMInterfaceWedgeCompData();
    explicit CFEMInterfaceWedgeCompData(const CFEMInterfaceWedgeCompData* other);
    ~CFEMInterfaceWedgeCompData() override;

    // Copies the parts; the target's state value becomes 0.
    CFEMInterfaceWedgeCompData& operator=(const CFEMInterfaceWedgeCompData& other);

    void Serialize(CArchive& ar) override;

    void SetDefault();
    int Compare(const CFEMInterfaceWedgeCompData& other) const;

    int m_nState;   // the settings sheet's page; not stored
    CFEMInterfaceWedgeCompMainData m_MainData;
    CFEMInterfaceWedgeCompAdvancedData m_AdvancedData;
    CFEMInterfaceWedgeCompCoefData m_CoefData;

private:
    CFEMInterfaceWedgeCompData(const CFEMInterfaceWedgeCompData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceWedgeCompData& a, const CFEMInterfaceWedgeCompData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceWedgeCompData& a, const CFEMInterfaceWedgeCompData& b);
