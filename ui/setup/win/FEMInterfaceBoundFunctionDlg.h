#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltRadioButton.h"
#include "ZeltStatic.h"

// A value along the boundary: linear from a start to an end value, or c0 + cx x + cy y.
class PELLWICK_API CFEMInterfaceBoundFunctionDlg : public CDialog
{
    DECLARE_DYNCREATE(CFEMInterfaceBoundFunctionDlg)

public:
    explicit CFEMInterfaceBoundFunctionDlg(CWnd* pParent = nullptr);
    ~CFEMInterfaceBoundFunctionDlg() override;

    INT_PTR DoModal() override;

    float m_fC0;
    float m_fCX;
    float m_fCY;
    float m_fEndValue;
    float m_fStartValue;
    CString m_strExpression;
    // 0 linear, 1 polynomial, 2 expression.
    int m_nFunctionType;
    CString m_strPotentialUnit;
    CString m_strDensityUnit;
    int m_bDensity;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnBoundFunctionType();
    void OnBoundFunctionType2();
    void OnBoundFunctionType3();
    void EnableType(int nType);

    DECLARE_MESSAGE_MAP()

    CZeltEdit m_Edits[6];
    CZeltRadioButton m_Radios[3];
    CZeltGroupBox m_Groups[5];
    CZeltStatic m_Statics[7];
};
