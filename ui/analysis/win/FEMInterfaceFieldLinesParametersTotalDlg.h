#pragma once

#include "FEMInterfaceFieldLinesCompPlotData.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FieldLineTableColumns.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltListCtrl.h"

// One row per computed field line: its boundary, number, margin factor, mean,
// largest and smallest field strength and the ends of the line.
class PELLWICK_API CFEMInterfaceFieldLinesParametersTotalDlg : public CDialog
{
    DECLARE_DYNAMIC(CFEMInterfaceFieldLinesParametersTotalDlg)

public:
    explicit CFEMInterfaceFieldLinesParametersTotalDlg(CWnd* pParent = nullptr);
    ~CFEMInterfaceFieldLinesParametersTotalDlg() override;

    // The computed field lines; not owned.
    CFEMInterfaceFieldLinesCompPlotData* m_pPlotData;
    CFEMInterfaceGlobalUnitsData m_UnitsData;
    double m_dLengthFactor;
    double m_dVoltageFactor;

    void UpdateColumnData();
    // The selected line's mean field strength, with a decimal comma, as clipboard text.
    void CopyTextToClipboard();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CString m_strVoltageUnits;
    CString m_strLengthUnits;
    CString m_strFieldUnits;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnDblclkFieldlinesList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
    void OnFieldlinesDlgMenuShowBoundLabel();
    void OnFieldlinesDlgMenuShowEMax();
    void OnFieldlinesDlgMenuShowEMin();
    void OnFieldlinesDlgMenuShowESred();
    void OnFieldlinesDlgMenuShowNumber();
    void OnFieldlinesDlgMenuShowXEnd();
    void OnFieldlinesDlgMenuShowXStart();
    void OnFieldlinesDlgMenuShowYEnd();
    void OnFieldlinesDlgMenuShowYStart();
    void OnFieldlinesDlgMenuShowKZap();
    void OnUpdateFieldlinesDlgMenu(CCmdUI* pCmdUI);
    void ToggleColumn(UINT nCommand);

    CZeltListCtrl m_List;
    CImageList m_Images;
    FieldLineTableColumns m_Columns;

    DECLARE_MESSAGE_MAP()
};
