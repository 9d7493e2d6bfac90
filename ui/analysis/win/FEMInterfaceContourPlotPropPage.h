/*
 * Declares the property page for contour settings. m_ContourPlotData carries the settings in
 * before the page is shown and out after OnOK. In between, the page works on its own copies,
 * m_Levels for the list rows and three integers for the check boxes, so leaving without OK does
 * not store edits made to single rows.
 */
#pragma once

#include "FEMInterfaceContourPlotData.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltCheckBox.h"
#include "ZeltComboBox.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"
#include "ZeltPropertyPage.h"
#include "ZeltStatic.h"

#include <vector>

// Contour settings: the quantity, three display switches and the levels with their
// line colour, line width and fill colour, drawn in the level list's cells.
class PELLWICK_API CFEMInterfaceContourPlotPropPage : public CZeltPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceContourPlotPropPage)

public:
    CFEMInterfaceContourPlotPropPage();
    ~CFEMInterfaceContourPlotPropPage() override;

    CFEMInterfaceContourPlotData m_ContourPlotData;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnContourAddLevel();
    void OnContourDeleteLevel();
    void OnContourAutoLevel();
    void OnUpdateButtonDeleteLevel(CCmdUI* pCmdUI);
    void OnDblclkLevelList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnLevelListCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    void OnLevelListColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);

private:
    void SetAutoLevels(double dMin, double dMax, double dStep, int bOneColor, COLORREF crColor, int nLineWidth,
                       int nPalette);
    void FillLevelsList();
    void ClearLevelsList();
    void AddLevel(const tagCONTOURPLOTDATA* pPrevious, const tagCONTOURPLOTDATA* pSelected);
    void DeleteLevel(tagCONTOURPLOTDATA* pLevel);
    void ShowLevel(tagCONTOURPLOTDATA* pLevel, int nRow);
    void AdjustHeaderWidth();
    int AppendRow(tagCONTOURPLOTDATA* pLevel);
    COLORREF GetPaletteColor(int nPalette, double dPosition) const;

    // Owns the level copies. Each is also the item data of a list row, so a row must go before its
    // level is deleted.
    std::vector<tagCONTOURPLOTDATA*> m_Levels;
    // Remembers the last choice from the automatic levels dialog while the page exists; it is not
    // part of m_ContourPlotData.
    int m_bOneColor;
    // Client area of the list, taken once in OnInitDialog as the base for the column widths.
    CRect m_ListRect;
    CImageList m_Images;
    // Check box values used by the data exchange, loaded in OnInitDialog and stored in OnOK.
    int m_nShow;
    int m_nShow2;
    int m_nShow3;

    CZeltCheckBox m_checkShow;
    CZeltCheckBox m_checkShow2;
    CZeltCheckBox m_checkShow3;
    CZeltComboBox m_comboQuantity;
    CZeltListCtrl m_listLevels;
    CZeltButton m_btnAdd;
    CZeltButton m_btnDelete;
    CZeltButton m_btnAuto;
    CZeltGroupBox m_group;
    CZeltStatic m_label;

    DECLARE_MESSAGE_MAP()
};
