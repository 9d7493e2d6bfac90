#pragma once

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceFieldLinesData.h"
#include "PellwickExport.h"
#include "ZeltCheckBox.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"
#include "ZeltPropertyPage.h"
#include "ZeltStatic.h"

#include <vector>

// Field-line settings of the result plot: three display switches and the boundaries,
// by name, from which lines start.
class PELLWICK_API CFEMInterfaceFieldLinesPropPage : public CZeltPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceFieldLinesPropPage)

public:
    CFEMInterfaceFieldLinesPropPage();
    ~CFEMInterfaceFieldLinesPropPage() override;

    CFEMInterfaceFieldLinesData m_FieldLinesData;
    // The project's per-segment boundary entries; not owned.
    std::vector<CFEMInterfaceBoundCondData*> m_Bounds;
    int m_nShow;
    int m_nShow2;
    int m_nNumbers;
    int m_nDots;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    CZeltCheckBox m_checkShow;
    CZeltCheckBox m_checkShow2;
    CZeltCheckBox m_checkNumbers;
    CZeltCheckBox m_checkDots;
    CZeltListCtrl m_listBounds;
    CZeltGroupBox m_group;
    CZeltStatic m_label;
    CImageList m_Images;

    DECLARE_MESSAGE_MAP()
};
