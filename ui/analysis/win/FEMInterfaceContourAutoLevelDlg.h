/*
 * Declares the dialog in which the user describes a whole set of contour levels at once. The
 * contour page fills in the one-colour flag and the palette, runs the dialog modally and reads the
 * public members back only after IDOK. Those members are therefore both the input and the result,
 * while the protected controls exist only as long as the window does.
 */
#pragma once

#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltCheckBox.h"
#include "ZeltColorPicker.h"
#include "ZeltDialog.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltLineWidthPicker.h"
#include "ZeltPalettePicker.h"
#include "ZeltStatic.h"

// Evenly spaced contour levels: minimum, maximum and step in per cent, one line colour
// or the palette's, the line width and the palette.
class PELLWICK_API CFEMInterfaceContourAutoLevelDlg : public CZeltDialog
{
public:
    explicit CFEMInterfaceContourAutoLevelDlg(CWnd* pParent = nullptr);
    ~CFEMInterfaceContourAutoLevelDlg() override;

    double m_dStep;
    double m_dMin;
    double m_dMax;
    int m_bOneColor;
    // Used for the lines of the generated levels only while m_bOneColor is nonzero; otherwise each
    // line takes the palette colour of its own fill.
    COLORREF m_crColor;
    int m_nLineWidth;
    UINT m_nPalette;
    COLORREF m_crAutoColor;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnOneColor();
    void OnReset();
    LRESULT OnColorCloseUp(WPARAM wParam, LPARAM lParam);
    void EnableColor();
    void Refuse(UINT nMessage, int nFocus);

    CZeltEdit m_editStep;
    CZeltEdit m_editMin;
    CZeltEdit m_editMax;
    CZeltCheckBox m_checkOneColor;
    CZeltColorPicker m_pickerColor;
    CZeltLineWidthPicker m_pickerWidth;
    CZeltPalettePicker m_pickerPalette;
    CZeltButton m_btnReset;
    CZeltGroupBox m_group1;
    CZeltGroupBox m_group2;
    CZeltStatic m_labelColor;

    DECLARE_MESSAGE_MAP()
};
