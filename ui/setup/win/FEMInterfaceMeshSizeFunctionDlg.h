#pragma once

#include "FEMInterfaceGlobalUnitsData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltComboBox.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltRadioButton.h"
#include "ZeltStatic.h"

#include <vector>

// One mesh-size function: type, name, target and the eight values, which are held
// in the order of the record's values (0 and 1 first point, 2 and 3 second point,
// 4 row D, 5 row A, 6 row B, 7 row C).
class PELLWICK_API CFEMInterfaceMeshSizeFunctionDlg : public CDialog
{
    DECLARE_DYNAMIC(CFEMInterfaceMeshSizeFunctionDlg)

public:
    explicit CFEMInterfaceMeshSizeFunctionDlg(CWnd* pParent = nullptr);
    ~CFEMInterfaceMeshSizeFunctionDlg() override;
    INT_PTR DoModal() override;

    enum { ValueCount = 8 };
    int m_nType;
    CString m_strName;
    int m_nTarget;
    CString m_strTargetLabel;
    float m_fValues[ValueCount];
    std::vector<CString> m_ExistingNames;
    std::vector<CString> m_BoundNames;
    std::vector<CString> m_SubdomainNames;
    CFEMInterfaceGlobalUnitsData m_GlobalUnitsData;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnSelchangeMeshSizeFunctionType();
    void OnMeshSizeFunctionBoundFunction();
    void OnMeshSizeFunctionBoundFunction2();
    DECLARE_MESSAGE_MAP()

private:
    // Rows shown, hidden and labelled for the type; bInitial: the layout when the dialog opens.
    void ShowRows(BOOL bInitial);
    void EnableTargets();
    BOOL Refuse(UINT nMessage, int nFocus);

    CZeltComboBox m_comboType;
    CZeltComboBox m_comboBound;
    CZeltComboBox m_comboSubdomain;
    CZeltEdit m_editName;
    CZeltEdit m_editValues[ValueCount];
    CZeltRadioButton m_radioSubdomain;
    CZeltRadioButton m_radioBound;
    CZeltStatic m_staticBound;
    CZeltStatic m_staticSubdomain;
    CZeltGroupBox m_groups[6];
};
