#pragma once

#include "FEMInterfaceVolumeCompMainPropPage.h"
#include "FEMInterfaceWedgeCompMainData.h"
#include "PellwickExport.h"

// The boundaries whose wedges are evaluated, each with an inner and an outer wedge:
// the project's boundaries on the left, the chosen ones on the right.
class PELLWICK_API CFEMInterfaceWedgeCompMainPropPage : public CFEMInterfaceVolumeCompMainPropPage<CFEMInterfaceWedgeData>
{
    DECLARE_DYNCREATE(CFEMInterfaceWedgeCompMainPropPage)

public:
    CFEMInterfaceWedgeCompMainPropPage();
    ~CFEMInterfaceWedgeCompMainPropPage() override;

    CFEMInterfaceWedgeCompMainData m_MainData;

protected:
    std::vector<CFEMInterfaceWedgeData>& Entries() override;
    void OnAddBound() override;
    void OnDblclkBoundsWedgeList(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()
};
