/*
 * Declares the property page for the contour quantity and display flags, with m_Data set before
 * the page is shown and updated in OnOK.
 */
#pragma once

#include "FEMInterfaceFieldLinesCompAdvancedData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltCheckBox.h"
#include "ZeltComboBox.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"
#include "ZeltStatic.h"

// The quantity shown as contour lines with the field lines, and three display flags.
class PELLWICK_API CFEMInterfaceFieldLinesCompAdvancedPropPage : public CPropertyPage
{
    // Lets MFC create the page from its runtime class, which requires the constructor without
    // arguments.
    DECLARE_DYNCREATE(CFEMInterfaceFieldLinesCompAdvancedPropPage)

public:
    CFEMInterfaceFieldLinesCompAdvancedPropPage();
    ~CFEMInterfaceFieldLinesCompAdvancedPropPage() override;

    // The controls are not bound to this by data exchange; OnInitDialog and OnOK copy the values.
    CFEMInterfaceFieldLinesCompAdvancedData m_Data;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnFieldlinesCompAdvancedShowContour();

    DECLARE_MESSAGE_MAP()

private:
    CZeltComboBox m_comboQuantity;
    CZeltStatic m_labelQuantity;
    CZeltCheckBox m_checkContour;
    CZeltListCtrl m_listFlags;
    CZeltGroupBox m_group1;
    CZeltGroupBox m_group2;
};
