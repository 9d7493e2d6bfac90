/*
 * Declares the page for a single electrostatic record, without the label handling that a selection
 * of regions needs. The caller sets the units, the materials and the record before the page opens;
 * the edited values reach the record in OnOK.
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

#include <vector>

// One named subdomain of an electrostatic task: conductor or dielectric, material,
// relative permittivity and volume charge density.
class PELLWICK_API CFEMInterfaceSubdomainTreeESPropPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceSubdomainTreeESPropPage)

public:
    CFEMInterfaceSubdomainTreeESPropPage();
    ~CFEMInterfaceSubdomainTreeESPropPage() override;

    CFEMInterfaceGlobalUnitsData m_GlobalUnitsData;
    // May be null. The page keeps the pointer and writes through it on OK, so the record must live
    // until then.
    CFEMInterfaceSubdomainData* m_pRecord;
    std::vector<CFEMInterfaceMaterialData*> m_Materials;
    // 0 is a conductor and 1 a dielectric. OnInitDialog replaces this and the two float values
    // when a record is set.
    int m_nKind;
    int m_bChargeAllowed;
    float m_fPermittivity;
    float m_fChargeDensity;

    // Tells what OnOK found and is 0 before that.
    int IsModified() const { return m_bModified; }
    void SaveInitialData();
    int IsModifiedInitialData();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnSubdomainTreePropertyConductor();
    void OnSubdomainTreePropertyConductor2();
    void OnSelchangeSubdomainTreePropertySubdomainMaterial();
    DECLARE_MESSAGE_MAP()

private:
    void EnablePermittivity(BOOL bEnable);

    int m_bModified;
    CString m_strInitialMaterial;
    int m_nInitialKind;
    float m_fInitialPermittivity;
    float m_fInitialChargeDensity;

    CZeltComboBox m_comboMaterial;
    CZeltEdit m_editPermittivity;
    CZeltEdit m_editChargeDensity;
    CZeltRadioButton m_radioConductor;
    CZeltRadioButton m_radioRegion;
    CZeltGroupBox m_groupProperties;
};
