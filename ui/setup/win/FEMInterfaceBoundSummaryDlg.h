#pragma once

#include "FEMInterfaceBoundSummaryEntry.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"

#include <vector>

class CGridCtrl;

// The named first-kind conditions with their values in a grid, edited in place.
// OK writes the values of the rows the user edited back into their entries.
class PELLWICK_API CFEMInterfaceBoundSummaryDlg : public CDialog
{
    DECLARE_DYNAMIC(CFEMInterfaceBoundSummaryDlg)

public:
    explicit CFEMInterfaceBoundSummaryDlg(CWnd* pParent = nullptr);
    ~CFEMInterfaceBoundSummaryDlg() override;

    std::vector<tagFEMInterfaceBoundSummaryEntry> m_Entries;

    int IsModified() const { return m_bModified; }
    CGridCtrl* GetGrid() const { return m_pGrid; }

    void FillTable();
    void FillCell(int nRow, int nCol, LPCSTR pszText);
    void FillCell(int nRow, int nCol, double value);
    // Reads a number (blanks and tabs around it allowed, "." as the decimal point) into
    // value; 1 when the whole text was that number, else 0.
    static int SimpleDoubleParse(LPCSTR pszText, double& value);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    int m_bModified;
    CString m_strTextBeforeEdit;
    CGridCtrl* m_pGrid;
    std::vector<int> m_Edited; // per entry: 1 once one of its cells took a new text
};
