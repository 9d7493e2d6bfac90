#pragma once

#include "FEMInterfaceBoundPropertyESPropPage.h"

// The condition of the selected segments in magnetostatic tasks, or of one named
// condition; a function can be kept but not entered.
class PELLWICK_API CFEMInterfaceBoundPropertyMSPropPage : public CFEMInterfaceBoundPropertyESPropPage
{
    DECLARE_DYNCREATE(CFEMInterfaceBoundPropertyMSPropPage)

public:
    CFEMInterfaceBoundPropertyMSPropPage();
    ~CFEMInterfaceBoundPropertyMSPropPage() override;

    INT_PTR DoModal() override;

    // When set, the page edits only this named record; not owned.
    CFEMInterfaceBoundCondData* m_pSingleRecord;
    int m_nLabelMode;

protected:
    BOOL OnInitDialog() override;
    void BuildUnitTexts() override;
    void FillLabels() override;
    void SelectInitialLabel() override;
    CFEMInterfaceBoundCondData* FindNamedRecord(const CString& label) override;
    BOOL IsFunctionAllowed() const override;

    DECLARE_MESSAGE_MAP()
};
