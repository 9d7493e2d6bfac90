/*
 * Declares the dialog for one entry; its members hold the values between m_Data and the controls,
 * so the entry is written on OK alone.
 */
#pragma once

#include "FEMInterfaceStressedVolumeData.h"
#include "FEMInterfaceVolumeEntryDlg.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltCheckBox.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltStatic.h"

// One stressed-volume entry: the trim switch and the four bounds of its box.
class PELLWICK_API CFEMInterfaceStressedVolumeDlg : public CFEMInterfaceVolumeEntryDlg<CFEMInterfaceStressedVolumeData>
{
    DECLARE_DYNAMIC(CFEMInterfaceStressedVolumeDlg)

public:
    explicit CFEMInterfaceStressedVolumeDlg(CWnd* pParent = nullptr);
    ~CFEMInterfaceStressedVolumeDlg() override;

protected:
    void LoadValues() override;
    void InitControls() override;
    void StoreValues() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTrim();
    void EnableBounds();

    // Nonzero enables the four edits and eight labels; OnTrim keeps it current between transfers.
    int m_bTrim;
    double m_dLeft;
    double m_dRight;
    double m_dBottom;
    double m_dTop;
    CZeltCheckBox m_TrimCheck;
    CZeltEdit m_Edits[4];
    // Four captions followed by four unit texts, in the order of kLabels.
    CZeltStatic m_Labels[8];
    CZeltGroupBox m_Frame;

    DECLARE_MESSAGE_MAP()
};
