/*
 * Declares the dialog that edits one wedge entry, as an entry dialog whose load, initialise and
 * store steps are overridden here. Control members mirror the template's items, and plain members
 * hold the values between exchanges.
 */
#pragma once

#include "FEMInterfaceVolumeEntryDlg.h"
#include "FEMInterfaceWedgeData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltCheckBox.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltStatic.h"

// One wedge entry: the inner and the outer wedge switch and their offsets.
class PELLWICK_API CFEMInterfaceWedgeDlg : public CFEMInterfaceVolumeEntryDlg<CFEMInterfaceWedgeData>
{
    DECLARE_DYNAMIC(CFEMInterfaceWedgeDlg)

public:
    explicit CFEMInterfaceWedgeDlg(CWnd* pParent = nullptr);
    ~CFEMInterfaceWedgeDlg() override;

protected:
    void LoadValues() override;
    void InitControls() override;
    void StoreValues() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnInnerWedge();
    void OnOuterWedge();
    // Follows m_bInner and m_bOuter, so they must be current when it is called.
    void EnableOffsets();

    // Zero means off; a click updates it through the exchange.
    int m_bInner;
    int m_bOuter;
    double m_dInnerOffset;
    double m_dOuterOffset;
    CZeltCheckBox m_InnerCheck;
    CZeltCheckBox m_OuterCheck;
    CZeltEdit m_InnerEdit;
    CZeltEdit m_OuterEdit;
    CZeltStatic m_InnerLabel;
    CZeltStatic m_InnerUnit;
    CZeltStatic m_OuterLabel;
    CZeltStatic m_OuterUnit;
    CZeltGroupBox m_Frames[2];

    DECLARE_MESSAGE_MAP()
};
