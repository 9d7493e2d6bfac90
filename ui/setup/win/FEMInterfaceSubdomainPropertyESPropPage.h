/*
 * Declares the electrostatic page that edits one kind, material, permittivity and charge density
 * for a whole selection of regions. The records, materials and edited values are public, so the
 * code that opens the page can reach them directly, while the controls and flags behind them are
 * private. Beside the edited values the class keeps an initial label, material, kind, permittivity
 * and charge density, which a later check for edits can be measured against.
 */
#pragma once

#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceMaterialData.h"
#include "FEMInterfaceSubdomainData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltComboBox.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltRadioButton.h"
#include "ZeltStatic.h"

#include <vector>

// Conductor or dielectric, material, relative permittivity and volume charge density of
// the selected regions of an electrostatic task, under a named subdomain's label.
class PELLWICK_API CFEMInterfaceSubdomainPropertyESPropPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceSubdomainPropertyESPropPage)

public:
    CFEMInterfaceSubdomainPropertyESPropPage();
    ~CFEMInterfaceSubdomainPropertyESPropPage() override;
    INT_PTR DoModal() override;

    CFEMInterfaceGlobalUnitsData m_GlobalUnitsData;
    // The vectors hold plain pointers and free no record when they are destroyed, so the records
    // belong to someone else and must outlive their use here.
    std::vector<CFEMInterfaceSubdomainData*> m_SelectedSubdomains;
    std::vector<CFEMInterfaceSubdomainData*> m_NamedSubdomains;
    std::vector<CFEMInterfaceMaterialData*> m_Materials;
    int m_nKind;
    int m_bChargeAllowed;
    int m_bLabelEnabled;
    float m_fPermittivity;
    float m_fChargeDensity;

    // Returns the stored flag and reads no control; IsModifiedInitialData is a separate call.
    int IsModified() const { return m_bModified; }
    void ShowProperty();
    void HideProperty();
    void SaveInitialData();
    int IsModifiedInitialData();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnKillActive() override;
    void OnOK() override;
    void OnSubdomainPropertyConductor();
    void OnSubdomainPropertyConductor2();
    void OnSelchangeSubdomainPropertySubdomainMaterial();
    void OnUpdateSubdomainLabel(CCmdUI* pCmdUI);
    void OnSetfocusSubdomainPropertySubdomainLabel();
    void OnKillfocusSubdomainPropertySubdomainLabel();
    void OnSelchangeSubdomainPropertySubdomainLabel();
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void EnablePermittivity(BOOL bEnable);
    void LookUpMaterial(const CFEMInterfaceSubdomainData* record);

    int m_bModified;
    int m_bPropertiesShown;
    int m_bLabelFocus;
    // Label and material are kept as text, not as list positions, so they keep their meaning if a
    // list is filled again.
    CString m_strInitialLabel;
    CString m_strInitialMaterial;
    int m_nInitialKind;
    float m_fInitialPermittivity;
    float m_fInitialChargeDensity;
    CString m_strChargeUnit;

    CZeltComboBox m_comboMaterial;
    CZeltComboBox m_comboLabel;
    CZeltEdit m_editPermittivity;
    CZeltEdit m_editChargeDensity;
    CZeltRadioButton m_radioConductor;
    CZeltRadioButton m_radioRegion;
    CZeltGroupBox m_groupProperties;
};
