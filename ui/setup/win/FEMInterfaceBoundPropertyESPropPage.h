#pragma once

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "SetupBoundValues.h"
#include "ZeltComboBox.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltRadioButton.h"
#include "ZeltStatic.h"

#include <vector>

// The condition of the selected boundary segments in electrostatic tasks: its name
// (an existing named condition or a new one), its kind and its value.
class PELLWICK_API CFEMInterfaceBoundPropertyESPropPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CFEMInterfaceBoundPropertyESPropPage)

public:
    CFEMInterfaceBoundPropertyESPropPage();
    ~CFEMInterfaceBoundPropertyESPropPage() override;

    INT_PTR DoModal() override;
    int IsModified() const { return m_bModified; }

    CFEMInterfaceGlobalUnitsData m_units;
    // Per-segment records of the selected segments, in selection order; not owned.
    std::vector<CFEMInterfaceBoundCondData*> m_SelectedBounds;
    // Named records; those the page makes are appended and belong to whoever takes the list.
    std::vector<CFEMInterfaceBoundCondData*> m_NamedBounds;
    int m_bSecondKindAllowed;
    int m_bLabelEnabled;

    SetupBoundValues::Values m_Values;
    int m_bModified;

protected:
    explicit CFEMInterfaceBoundPropertyESPropPage(UINT nIDTemplate);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnApply() override;
    void OnOK() override;

    void OnBoundPropertyBoundCondType();
    void OnBoundPropertyBoundCondType2();
    void OnBoundPropertyBoundCondType3();
    void OnBoundPropertyBoundCondType4();
    void OnBoundPropertyBoundCondType5();
    void OnBoundPropertyBoundVariableValue();
    void OnBoundPropertyBoundVariableValue2();
    void OnSetfocusBoundPropertyBoundCondLabel();
    void OnKillfocusBoundPropertyBoundCondLabel();
    void OnSelchangeBoundPropertyBoundCondName();
    void OnEditchangeBoundPropertyBoundCondLabel();
    void OnUpdateBoundCondLabel(CCmdUI* pCmdUI);
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);

    // Units of the value: the potential's and the second kind's.
    virtual void BuildUnitTexts();
    // The label row when there is no single record (magnetostatic page).
    virtual int IsLabelShown() const;
    // The named record the page writes; null when the label names none.
    virtual CFEMInterfaceBoundCondData* FindNamedRecord(const CString& label);
    virtual BOOL IsFunctionAllowed() const;

    void ShowBoundData(CFEMInterfaceBoundCondData* pRecord);
    void SaveInitialData();
    int IsModifiedInitialData();
    virtual void FillLabels();
    virtual void SelectInitialLabel();
    void UpdateValueControls();
    void OnConditionClicked();
    CString CurrentLabel() const;

    DECLARE_MESSAGE_MAP()

    CZeltComboBox m_LabelCombo;
    CZeltStatic m_LabelCaption;
    CZeltRadioButton m_TypeRadios[5];
    CZeltEdit m_ValueEdit;
    CZeltStatic m_UnitText;
    CZeltRadioButton m_ModeRadios[2];
    CZeltGroupBox m_Group;
    CZeltStatic m_Static;

    CString m_strPotentialUnit;
    CString m_strDensityUnit;
    int m_bLabelFocused;
    CString m_strInitialLabel;
    SetupBoundValues::Values m_Initial;
};
