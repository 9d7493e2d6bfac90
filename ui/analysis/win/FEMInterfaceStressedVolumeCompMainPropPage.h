#pragma once

#include "FEMInterfaceVolumeCompMainPropPage.h"
#include "FEMInterfaceStressedVolumeCompMainData.h"
#include "PellwickExport.h"

// The boundaries whose stressed volume is evaluated, each with its trimming box:
// the project's boundaries on the left, the chosen ones on the right.
class PELLWICK_API CFEMInterfaceStressedVolumeCompMainPropPage : public CFEMInterfaceVolumeCompMainPropPage<CFEMInterfaceStressedVolumeData>
{
    DECLARE_DYNCREATE(CFEMInterfaceStressedVolumeCompMainPropPage)

public:
    CFEMInterfaceStressedVolumeCompMainPropPage();
    ~CFEMInterfaceStressedVolumeCompMainPropPage() override;

    CFEMInterfaceStressedVolumeCompMainData m_MainData;

protected:
    std::vector<CFEMInterfaceStressedVolumeData>& Entries() override;
    void OnAddBound() override;
    void OnDblclkVolumesList(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()
};
