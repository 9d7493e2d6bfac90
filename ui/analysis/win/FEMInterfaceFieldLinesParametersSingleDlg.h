/*
 * Declares the dialog that lists the points of one field line. The public members are its input:
 * they must be set before the dialog opens, and the entry must outlive it.
 */
#pragma once

#include "FEMInterfaceFieldLinesCompTypeData.h"
#include "FieldLineTableColumns.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltListCtrl.h"

// One row per point of one computed field line: its coordinates, potential and
// field-strength components.
class PELLWICK_API CFEMInterfaceFieldLinesParametersSingleDlg : public CDialog
{
    DECLARE_DYNAMIC(CFEMInterfaceFieldLinesParametersSingleDlg)

public:
    explicit CFEMInterfaceFieldLinesParametersSingleDlg(CWnd* pParent = nullptr);
    ~CFEMInterfaceFieldLinesParametersSingleDlg() override;

    // The entry whose line is shown; not owned.
    CFEMInterfaceFieldLinesCompTypeData* m_pTypeData;
    // Coordinates are multiplied by the length factor, potentials by the voltage factor and field
    // strengths by voltage factor over length factor.
    double m_dLengthFactor;
    double m_dVoltageFactor;
    // The unit strings are only labels, so they have to match the factors.
    CString m_strVoltageUnits;
    CString m_strLengthUnits;
    CString m_strFieldUnits;

    // Does nothing until the list window, the entry and its line exist.
    void UpdateColumnData();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnFieldlinesSingleDlgMenuShowEm();
    void OnFieldlinesSingleDlgMenuShowEx();
    void OnFieldlinesSingleDlgMenuShowEy();
    void OnFieldlinesSingleDlgMenuShowNumber();
    void OnFieldlinesSingleDlgMenuShowV();
    void OnFieldlinesSingleDlgMenuShowX();
    void OnFieldlinesSingleDlgMenuShowY();
    void ToggleColumn(UINT nCommand);

    CZeltListCtrl m_List;
    CImageList m_Images;
    FieldLineTableColumns m_Columns;

    DECLARE_MESSAGE_MAP()
};
