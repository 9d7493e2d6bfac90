#pragma once

#include "FEMInterfaceStressedVolumeData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltCheckBox.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltStatic.h"

// One stressed-volume entry: the trim switch and the four bounds of its box.
class PELLWICK_API CFEMInterfaceStressedVolumeDlg : public CDialog
{
    DECLARE_DYNAMIC(CFEMInterfaceStressedVolumeDlg)

public:
    explicit CFEMInterfaceStressedVolumeDlg(CWnd* pParent = nullptr);
    ~CFEMInterfaceStressedVolumeDlg() override;

    CFEMInterfaceStressedVolumeData m_Data;
    // The name the entry gets on OK.
    CString m_strBoundLabel;
    // The length unit's name.
    CString m_strUnits;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnTrim();
    void EnableBounds();

    int m_bTrim;
    double m_dLeft;
    double m_dRight;
    double m_dBottom;
    double m_dTop;
    CZeltCheckBox m_TrimCheck;
    CZeltEdit m_Edits[4];
    CZeltStatic m_Labels[8];
    CZeltGroupBox m_Frame;

    DECLARE_MESSAGE_MAP()
};
