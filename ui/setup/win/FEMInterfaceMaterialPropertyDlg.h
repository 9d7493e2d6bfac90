#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltStatic.h"

#include <vector>

// One material: its name (not one of the existing names) and its four values, checked on OK.
class PELLWICK_API CFEMInterfaceMaterialPropertyDlg : public CDialog
{
    DECLARE_DYNAMIC(CFEMInterfaceMaterialPropertyDlg)

public:
    explicit CFEMInterfaceMaterialPropertyDlg(CWnd* pParent = nullptr);
    ~CFEMInterfaceMaterialPropertyDlg() override;

    CString m_strName;
    double m_dEps;
    double m_dMu;
    double m_dSigma;
    double m_dLambda;
    // Names the material must not take (compared exactly).
    std::vector<CString> m_ExistingNames;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    // The first failing check's message and the edit it points at; 0 when all hold.
    int Refuse(UINT nMessage, int nEdit);

    DECLARE_MESSAGE_MAP()

    CZeltEdit m_NameEdit;
    CZeltEdit m_EpsEdit;
    CZeltEdit m_MuEdit;
    CZeltEdit m_SigmaEdit;
    CZeltEdit m_LambdaEdit;
    CZeltGroupBox m_NameGroup;
    CZeltGroupBox m_ValuesGroup;
    CZeltStatic m_Labels[8];
};
