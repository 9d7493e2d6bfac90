/*
 * Declares the modal editor for a single contour level, whose public members carry the level in
 * and, after IDOK, the edited level out.
 */
#pragma once

#include "PellwickExport.h"
#include "ZeltColorPicker.h"
#include "ZeltDialog.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltLineWidthPicker.h"

// One contour level: its value in per cent, line colour, line width and fill colour.
class PELLWICK_API CFEMInterfaceContourLevelDlg : public CZeltDialog
{
public:
    explicit CFEMInterfaceContourLevelDlg(CWnd* pParent = nullptr);
    ~CFEMInterfaceContourLevelDlg() override;

    double m_dValue;
    COLORREF m_crLineColor;
    // Default colour offered by the line picker; the caller sets it before DoModal, or it stays
    // black.
    COLORREF m_crLineAutoColor;
    COLORREF m_crFillColor;
    COLORREF m_crFillAutoColor;
    // Counted from 1, one more than the index in m_pickerWidth.
    int m_nLineWidth;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT OnColorCloseUp(WPARAM wParam, LPARAM lParam);

    CZeltEdit m_editValue;
    CZeltColorPicker m_pickerLine;
    CZeltLineWidthPicker m_pickerWidth;
    CZeltColorPicker m_pickerFill;
    CZeltGroupBox m_group1;
    CZeltGroupBox m_group2;

    DECLARE_MESSAGE_MAP()
};
