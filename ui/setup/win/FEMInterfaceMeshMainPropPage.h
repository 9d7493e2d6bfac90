/*
 * Declares a property page that works on its own copy of the mesh settings. The caller fills the
 * data members before the page opens and reads m_MeshPropertyData after OK.
 */
#pragma once

#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceMeshPropertyData.h"
#include "FEMInterfaceMeshReportData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltStatic.h"

// The mesh settings' global values and the last meshing report. The ratio limit and
// the density are edited in single precision.
class PELLWICK_API CFEMInterfaceMeshMainPropPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceMeshMainPropPage)

public:
    CFEMInterfaceMeshMainPropPage();
    ~CFEMInterfaceMeshMainPropPage() override;
    INT_PTR DoModal() override;

    CFEMInterfaceMeshPropertyData m_MeshPropertyData;
    // Not owned and read when the page opens; null is allowed and shows zeros.
    CFEMInterfaceMeshReportData* m_pMeshReportData;
    CFEMInterfaceGlobalUnitsData m_GlobalUnitsData;

    // Working fields behind the edits. OnInitDialog overwrites them from m_MeshPropertyData, so a
    // caller has to set the values there.
    int m_nMaxElements;
    float m_fRatioLimit;
    float m_fMeshDensity;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnKillActive() override;
    void OnOK() override;
    void OnMeshMainPropertySetDefault();
    void OnKillfocusMeshMainPropertyRatio();
    void OnKillfocusMeshMainPropertyDensity();
    DECLARE_MESSAGE_MAP()

private:
    // Returns FALSE in every case, so that OnKillActive can pass the result straight on.
    BOOL Refuse(float& value, float limit, UINT nMessage, int nFocus);

    CZeltEdit m_editMaxElements;
    CZeltEdit m_editRatioLimit;
    CZeltEdit m_editMeshDensity;
    CZeltButton m_buttonDefault;
    CZeltStatic m_staticTime;
    CZeltStatic m_staticElements;
    CZeltStatic m_staticNodes;
    CZeltGroupBox m_groupMesh;
    CZeltGroupBox m_groupReport;
};
