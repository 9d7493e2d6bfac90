#pragma once

#include "FEMInterfaceGlobalUnitsData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltCheckBox.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltStatic.h"

// Distance and side of the image objects made from chosen closed contours.
class PELLWICK_API CFEMInterfaceAddImageDlg : public CDialog
{
    DECLARE_DYNAMIC(CFEMInterfaceAddImageDlg)

public:
    explicit CFEMInterfaceAddImageDlg(CWnd* parent = nullptr);
    ~CFEMInterfaceAddImageDlg() override;

    double m_dDelta;
    int m_bOtherSide;
    CFEMInterfaceGlobalUnitsData m_units;
    // The preparation's status; the side box is offered only when it is 1.
    int m_nImageMode;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    // A negative distance has no other side; kept up to date on idle.
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
    void UpdateSide();

    DECLARE_MESSAGE_MAP()

private:
    CZeltEdit m_editDelta;
    CZeltStatic m_unitDelta;
    CZeltCheckBox m_checkOtherSide;
    CZeltGroupBox m_group;
};
