#pragma once

#include "FEMInterfaceFieldLinesCompPlotData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltComboBox.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"

// Which quantity is graphed along which computed field lines.
class PELLWICK_API CFEMInterfaceFieldLinesCompPlotDlg : public CDialog
{
public:
    explicit CFEMInterfaceFieldLinesCompPlotDlg(CWnd* pParent = nullptr);
    ~CFEMInterfaceFieldLinesCompPlotDlg() override;

    // The computed field lines; not owned.
    CFEMInterfaceFieldLinesCompPlotData* m_pPlotData;
    // 0 plane, 1 axisymmetric, 2 magnetostatic.
    int m_nTaskType;
    // Non-zero: the quantity list has a fifth item.
    int m_bExtraQuantity;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelectAll();
    void OnUnselectAll();

    DECLARE_MESSAGE_MAP()

private:
    CZeltComboBox m_comboQuantity;
    CZeltListCtrl m_listLines;
    CZeltButton m_btnCheckAll;
    CZeltButton m_btnUncheckAll;
    CZeltGroupBox m_group;
    CImageList m_images;
};
