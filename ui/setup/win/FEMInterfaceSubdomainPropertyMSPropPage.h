/*
 * Declares the magnetostatic page, which works either on a selection of regions with a choice of
 * label or on one given record. Units, records and mode flags have to be set before the window is
 * created, because OnInitDialog uses them to build the captions, choose the record to show and
 * enable the controls. The public grid methods need the grid window and so belong after that
 * point.
 */
#pragma once

#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceSubdomainData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltComboBox.h"

#include <vector>

// The class holds the grid by pointer, so a forward declaration is enough and users of this header
// need no grid headers.
class CGridCtrl;

// Relative permeability and current density of the selected regions of a magnetostatic
// task in a parameter grid, under a named subdomain's label; or of one named subdomain.
class PELLWICK_API CFEMInterfaceSubdomainPropertyMSPropPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceSubdomainPropertyMSPropPage)

public:
    CFEMInterfaceSubdomainPropertyMSPropPage();
    ~CFEMInterfaceSubdomainPropertyMSPropPage() override;
    INT_PTR DoModal() override;

    CFEMInterfaceGlobalUnitsData m_GlobalUnitsData;
    std::vector<CFEMInterfaceSubdomainData*> m_SelectedSubdomains;
    std::vector<CFEMInterfaceSubdomainData*> m_NamedSubdomains;
    // When not null, it turns m_bLabelMode off in OnInitDialog and receives the values in OnOK.
    CFEMInterfaceSubdomainData* m_pSingleRecord;
    int m_bEditable;
    int m_bLabelMode;

    // Tells the outcome of OnOK; it stays 0 while the user is still editing.
    int IsModified() const { return m_bModified; }
    // The page keeps ownership, so the caller must not delete the grid.
    CGridCtrl* GetGrid() const { return m_pGrid; }

    void SetHeaderInfo(int nCol, LPCSTR pszText, UINT nFormat);
    void SetParameterInfo(int nRow, int nCol, LPCSTR pszText, COLORREF crColour);
    void AddEmptyLine(int nRow, LPCSTR pszText, COLORREF crColour);
    void FillCell(int nRow, int nCol, LPCSTR pszText, BOOL bReadOnly, UINT nFormat);
    void FillCell(int nRow, int nCol, int value, BOOL bShowZero, BOOL bReadOnly, UINT nFormat);
    void FillCell(int nRow, int nCol, double value, BOOL bShowZero, BOOL bReadOnly, UINT nFormat,
                  LPCSTR pszFormat = nullptr);
    void FillTable(CFEMInterfaceSubdomainData* pRecord);
    void ReadTable(CFEMInterfaceSubdomainData* pRecord);
    void SaveInitialData();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnKillActive() override;
    void OnOK() override;
    void OnUpdateSubdomainLabel(CCmdUI* pCmdUI);
    void OnSetfocusSubdomainLabel();
    void OnKillfocusSubdomainLabel();
    void OnSelchangeSubdomainLabel();
    void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    int IsChanged(const CFEMInterfaceSubdomainData& table) const;

    CGridCtrl* m_pGrid;
    CFont m_font;
    // Serves purely as an address to compare with in FillTable and is not dereferenced.
    CFEMInterfaceSubdomainData* m_pLastShown;
    CFEMInterfaceSubdomainData m_InitialData;
    int m_bLabelFocus;
    int m_bModified;
    CZeltComboBox m_comboLabel;
};
