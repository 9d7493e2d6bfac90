#pragma once

#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceLinePlotSegment.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltDialog.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"

#include <vector>

// The user path of a line plot: its lines and arcs, each entered or changed on the
// editor's line or arc page. Writes the caller's path only on OK.
class PELLWICK_API CFEMInterfaceLinePlotContourDlg : public CZeltDialog
{
public:
    explicit CFEMInterfaceLinePlotContourDlg(CWnd* pParent = nullptr);
    ~CFEMInterfaceLinePlotContourDlg() override;

    // The path being edited; not owned.
    std::vector<CFEMInterfaceLinePlotSegment>* m_pSegments;
    CFEMInterfaceGlobalUnitsData m_GlobalUnitsData;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnAddLine();
    void OnAddArc();
    void OnEdit();
    void OnDelete();
    void OnDblclkList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnUpdateSelection(CCmdUI* pCmdUI);
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);

private:
    int AppendRow(CFEMInterfaceLinePlotSegment* pPiece);
    void RenewRow(int nRow);
    BOOL EditLine(CFEMInterfaceLinePlotSegment& piece);
    BOOL EditArc(CFEMInterfaceLinePlotSegment& piece, BOOL bNew);
    void ClearPieces();

    std::vector<CFEMInterfaceLinePlotSegment*> m_Pieces;
    CImageList m_Images;
    CZeltListCtrl m_listPieces;
    CZeltButton m_btnAddLine;
    CZeltButton m_btnAddArc;
    CZeltButton m_btnEdit;
    CZeltButton m_btnDelete;
    CZeltGroupBox m_group;

    DECLARE_MESSAGE_MAP()
};
