#pragma once

#include "OrvWinDlg.h"
#include "ZeltListCtrl.h"

// Pieces shared by the field-line computation pages and dialogs.
namespace FieldLinesCompPageSupport
{
// Shows the icon in the sheet's tree when the language library has it.
void UsePageIcon(CPropertyPage& page, UINT nIconId);
// Whole-row selection plus the given extended styles (flat scroll bars under the
// flat look) and one column as wide as the client area.
void SetUpList(CZeltListCtrl& list, const CString& title, DWORD dwExtraStyles);
// The single column narrowed by a vertical scroll bar when the rows overflow, else full width.
void FitSingleColumn(CZeltListCtrl& list);
// Check rows with the texts nFirstText, nFirstText + 1, ...; row i checked by bit i of the mask.
void AddCheckRows(CZeltListCtrl& list, UINT nFirstText, int nRows, int nMask);
// Bit i set for each checked row i.
int CheckedRows(const CZeltListCtrl& list);
// DDX_TextZelt of a double, except that an edit still showing the text the value was
// shown as leaves the value untouched (the shown text has fewer digits than the value).
void ExchangeNumber(CDataExchange* pDX, int nIDC, double& value);
// Enables or disables every listed control of the window.
void EnableControls(CWnd* pWnd, std::initializer_list<int> ids, BOOL bEnable);
} // namespace FieldLinesCompPageSupport
