/*
 * Keeps the controls, the working values and the starting values of a page that edits one record
 * it does not own. The caller sets m_units and m_pBoundData first; edits gather in m_Values and
 * reach the record on OK, after a comparison with m_Initial.
 */
#pragma once

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "SetupBoundValues.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltRadioButton.h"
#include "ZeltStatic.h"

// One named condition of an electrostatic task: its kind and its value.
class PELLWICK_API CFEMInterfaceBoundTreeESPropPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CFEMInterfaceBoundTreeESPropPage)

public:
    CFEMInterfaceBoundTreeESPropPage();
    ~CFEMInterfaceBoundTreeESPropPage() override;

    // Tells the caller after OK whether the values differed from those first shown.
    int IsModified() const { return m_bModified; }

    CFEMInterfaceGlobalUnitsData m_units;
    // The named record edited; not owned.
    CFEMInterfaceBoundCondData* m_pBoundData;
    // Working copy behind the controls; it is current just after UpdateData(TRUE).
    SetupBoundValues::Values m_Values;
    int m_bModified;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnBoundTreePropertyBoundCondType();
    void OnBoundTreePropertyBoundCondType2();
    void OnBoundTreePropertyBoundCondType3();
    void OnBoundTreePropertyBoundCondType4();
    void OnBoundTreePropertyBoundCondType5();
    void OnBoundTreePropertyBoundVariableValue();
    void OnBoundTreePropertyBoundVariableValue2();
    void OnConditionClicked();
    void UpdateValueControls();
    void SaveInitialData();
    int IsModifiedInitialData();

    DECLARE_MESSAGE_MAP()

    CZeltRadioButton m_TypeRadios[5];
    CZeltEdit m_ValueEdit;
    CZeltStatic m_UnitText;
    CZeltRadioButton m_ModeRadios[2];
    CZeltGroupBox m_Group;
    CString m_strPotentialUnit;
    CString m_strDensityUnit;
    // m_Values as it stood at the end of OnInitDialog.
    SetupBoundValues::Values m_Initial;
};
