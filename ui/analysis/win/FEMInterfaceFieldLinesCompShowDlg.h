/*
 * Declares a dialog that lists computed field lines with buttons to change the ticks for the whole
 * list. The caller supplies the data by pointer and keeps it alive until the dialog has closed.
 */
#pragma once

#include "FEMInterfaceFieldLinesCompPlotData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"

// Which computed field lines the result view draws.
class PELLWICK_API CFEMInterfaceFieldLinesCompShowDlg : public CDialog
{
public:
    explicit CFEMInterfaceFieldLinesCompShowDlg(CWnd* pParent = nullptr);
    ~CFEMInterfaceFieldLinesCompShowDlg() override;

    // The computed field lines; not owned.
    CFEMInterfaceFieldLinesCompPlotData* m_pPlotData;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelectAll();
    void OnUnselectAll();
    void OnSelectWithPlot();

    DECLARE_MESSAGE_MAP()

private:
    CZeltListCtrl m_listLines;
    CZeltButton m_btnCheckAll;
    CZeltButton m_btnUncheckAll;
    CZeltButton m_btnWithPlot;
    CZeltGroupBox m_group;
    // Handed to the line list's Fill along with m_listLines; being a member, it lasts as long as
    // the dialog object.
    CImageList m_images;
};
