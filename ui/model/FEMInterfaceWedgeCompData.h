/*
 * Combines the wedge list, advanced options and coefficients into one settings object. Serialize,
 * SetDefault and Compare come from the template and visit the parts in that order, which also
 * fixes the archive layout.
 */
#pragma once

#include "PellwickExport.h"

#include "FEMInterfaceVolumeCompData.h"
#include "FEMInterfaceWedgeCompMainData.h"
#include "FEMInterfaceWedgeCompAdvancedData.h"
#include "FEMInterfaceWedgeCompCoefData.h"

// Settings of the wedge analysis.
class PELLWICK_API CFEMInterfaceWedgeCompData
    : public CFEMInterfaceVolumeCompData<CFEMInterfaceWedgeCompMainData, CFEMInterfaceWedgeCompAdvancedData,
                                         CFEMInterfaceWedgeCompCoefData>
{
    DECLARE_SERIAL(CFEMInterfaceWedgeCompData)

public:
    CFEMInterfaceWedgeCompData();
    explicit CFEMInterfaceWedgeCompData(const CFEMInterfaceWedgeCompData* other);
    ~CFEMInterfaceWedgeCompData() override;

    // Declared here so that it returns the derived type; a part added to this class would need
    // copying here as well as in overrides of the inherited steps.
    CFEMInterfaceWedgeCompData& operator=(const CFEMInterfaceWedgeCompData& other);

private:
    CFEMInterfaceWedgeCompData(const CFEMInterfaceWedgeCompData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceWedgeCompData& a, const CFEMInterfaceWedgeCompData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceWedgeCompData& a, const CFEMInterfaceWedgeCompData& b);
