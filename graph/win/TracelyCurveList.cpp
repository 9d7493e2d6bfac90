#include "TracelyCurveList.h"

#include "PlumeriaResource.h"
#include "TracelyLanguage.h"
#include "TracelyPlotData.h"

#include <commctrl.h>

void CTracelyCurveList::Fill(HWND hList, const CObList* pList, BOOL bCheckVisible)
{
    ::SendMessageA(hList, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES,
                   LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    RECT client;
    ::GetClientRect(hList, &client);
    CString title = CTracelyLanguage::LoadString(IDS_TRACELY_CURVES);
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = client.right - client.left;
    column.pszText = title.GetBuffer(0);
    ::SendMessageA(hList, LVM_INSERTCOLUMNA, 0, (LPARAM)&column);
    title.ReleaseBuffer();
    int row = 0;
    if (pList)
        for (POSITION pos = pList->GetHeadPosition(); pos; ++row) {
            CTracelyPlotData* pCurve = static_cast<CTracelyPlotData*>(pList->GetNext(pos));
            CString name = pCurve->GetText();
            LVITEMA item = {};
            item.mask = LVIF_TEXT | LVIF_PARAM;
            item.iItem = row;
            item.pszText = name.GetBuffer(0);
            item.lParam = (LPARAM)pCurve;
            ::SendMessageA(hList, LVM_INSERTITEMA, 0, (LPARAM)&item);
            name.ReleaseBuffer();
            SetChecked(hList, row, bCheckVisible && pCurve->IsVisible());
        }
    // Rows that do not all fit leave room for the vertical scroll bar.
    const int perPage = (int)::SendMessageA(hList, LVM_GETCOUNTPERPAGE, 0, 0);
    if (row > perPage)
        ::SendMessageA(hList, LVM_SETCOLUMNWIDTH, 0, column.cx - ::GetSystemMetrics(SM_CXVSCROLL));
}

BOOL CTracelyCurveList::IsChecked(HWND hList, int nRow)
{
    const UINT state = (UINT)::SendMessageA(hList, LVM_GETITEMSTATE, nRow, LVIS_STATEIMAGEMASK);
    return (state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
}

void CTracelyCurveList::SetChecked(HWND hList, int nRow, BOOL bCheck)
{
    LVITEMA item = {};
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.state = INDEXTOSTATEIMAGEMASK(bCheck ? 2 : 1);
    ::SendMessageA(hList, LVM_SETITEMSTATE, nRow, (LPARAM)&item);
}

CObject* CTracelyCurveList::GetCurve(HWND hList, int nRow)
{
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = nRow;
    ::SendMessageA(hList, LVM_GETITEMA, 0, (LPARAM)&item);
    return (CObject*)item.lParam;
}

int CTracelyCurveList::GetCount(HWND hList) { return (int)::SendMessageA(hList, LVM_GETITEMCOUNT, 0, 0); }
