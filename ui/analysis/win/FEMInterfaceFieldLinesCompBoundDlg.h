#pragma once

#include "OrvWinDlg.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltRadioButton.h"

// The side from which field lines leave a boundary and the step between their start points.
class CFEMInterfaceFieldLinesCompBoundDlg : public CDialog
{
public:
    explicit CFEMInterfaceFieldLinesCompBoundDlg(CWnd* pParent = nullptr);
    ~CFEMInterfaceFieldLinesCompBoundDlg() override;

    int m_nSide;
    double m_dStep;
    int m_bEnableSide;
    CString m_strUnits;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CZeltRadioButton m_radioSides[8];
    CZeltEdit m_editStep;
    CZeltGroupBox m_groupSides;
    CZeltGroupBox m_groupStep;
};
