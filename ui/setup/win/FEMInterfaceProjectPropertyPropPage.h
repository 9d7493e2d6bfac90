/*
 * Declares the page for a project record held by value in m_data: the record is filled before the
 * page opens, and takes up the edited texts when OK or a wizard button calls SaveToRecord.
 */
#pragma once

#include "FEMInterfaceProjectPropertyData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"

// The project's two texts; its creation and save times are shown, never changed.
class PELLWICK_API CFEMInterfaceProjectPropertyPropPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceProjectPropertyPropPage)

public:
    CFEMInterfaceProjectPropertyPropPage();
    ~CFEMInterfaceProjectPropertyPropPage() override;

    CFEMInterfaceProjectPropertyData m_data;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;
    BOOL OnWizardFinish() override;
    // Returns 1 once both texts are stored, 0 when the dialog data could not be read.
    int SaveToRecord();

    DECLARE_MESSAGE_MAP()

    CZeltEdit m_Text1Edit;
    CZeltEdit m_Text2Edit;
    CZeltGroupBox m_TextGroup;
    CZeltGroupBox m_TimeGroup;
};
