/*
 * Fills a report list view with curves and reads its rows back. Fill sets up the column, the
 * images and one row per curve, storing the curve pointer in the row. IsChecked and GetCurve later
 * recover the user's choice by row number, so no separate table of rows is kept.
 */
#include "TracelyCurveList.h"

#include "PlumeriaResource.h"
#include "TracelyLanguage.h"
#include "TracelyPlotData.h"

#include <commctrl.h>

HIMAGELIST CTracelyCurveList::MakeImages(const CObList* pList)
{
    // The curve count is only the initial capacity, and a null list gives an empty image list.
    HIMAGELIST hImages = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, pList ? (int)pList->GetCount() : 0, 1);
    HINSTANCE hInst = CTracelyLanguage::FindImageHandle(IDB_TRACELY_CURVE, RT_BITMAP);
    if (!pList || !hImages)
        return hImages;
    HDC hDC = ::CreateCompatibleDC(nullptr);
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CTracelyPlotData* pCurve = static_cast<CTracelyPlotData*>(pList->GetNext(pos));
        // The bitmap is loaded anew for each curve because the recolouring below overwrites its
        // pixels.
        HBITMAP hBitmap = (HBITMAP)::LoadImageA(hInst, MAKEINTRESOURCEA(IDB_TRACELY_CURVE), IMAGE_BITMAP, 0, 0,
                                                LR_CREATEDIBSECTION);
        if (!hBitmap)
            continue;
        // The sample's magenta pixels take the curve's colour.
        const COLORREF colour = pCurve->GetColor();
        HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (::GetPixel(hDC, x, y) == RGB(0xFF, 0x00, 0xFF))
                    ::SetPixelV(hDC, x, y, colour);
        ::SelectObject(hDC, hOld);
        // White becomes the transparent part. The image list copies the pixels, so the bitmap can
        // be deleted right after; it had to be deselected from the DC first.
        ImageList_AddMasked(hImages, hBitmap, RGB(0xFF, 0xFF, 0xFF));
        ::DeleteObject(hBitmap);
    }
    ::DeleteDC(hDC);
    return hImages;
}

void CTracelyCurveList::Fill(HWND hList, const CObList* pList, BOOL bCheckVisible)
{
    ::SendMessageA(hList, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES,
                   LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    RECT client;
    ::GetClientRect(hList, &client);
    CString title = CTracelyLanguage::LoadString(IDS_TRACELY_CURVES);
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    // The single column starts as wide as the whole client area.
    column.cx = client.right - client.left;
    column.pszText = title.GetBuffer(0);
    ::SendMessageA(hList, LVM_INSERTCOLUMNA, 0, (LPARAM)&column);
    title.ReleaseBuffer();
    ::SendMessageA(hList, LVM_SETIMAGELIST, LVSIL_SMALL, (LPARAM)MakeImages(pList));
    int row = 0;
    if (pList)
        for (POSITION pos = pList->GetHeadPosition(); pos; ++row) {
            CTracelyPlotData* pCurve = static_cast<CTracelyPlotData*>(pList->GetNext(pos));
            CString name = pCurve->GetText();
            LVITEMA item = {};
            item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE;
            item.iItem = row;
            // Images are made in the same list order as the rows, so the row number serves as
            // image index.
            item.iImage = row;
            item.pszText = name.GetBuffer(0);
            // The row holds the bare pointer, so the curve must outlive the list's use of it.
            item.lParam = (LPARAM)pCurve;
            ::SendMessageA(hList, LVM_INSERTITEMA, 0, (LPARAM)&item);
            name.ReleaseBuffer();
            // The check mark is set once the row exists, because it is addressed by row number.
            SetChecked(hList, row, bCheckVisible && pCurve->IsVisible());
        }
    // Rows that do not all fit leave room for the vertical scroll bar.
    const int perPage = (int)::SendMessageA(hList, LVM_GETCOUNTPERPAGE, 0, 0);
    // With 12 rows and room for 10, the column shrinks by the scroll bar's width, so no horizontal
    // bar is needed.
    if (row > perPage)
        ::SendMessageA(hList, LVM_SETCOLUMNWIDTH, 0, column.cx - ::GetSystemMetrics(SM_CXVSCROLL));
}

BOOL CTracelyCurveList::IsChecked(HWND hList, int nRow)
{
    const UINT state = (UINT)::SendMessageA(hList, LVM_GETITEMSTATE, nRow, LVIS_STATEIMAGEMASK);
    // List view check boxes are state images: 1 is unchecked and 2 is checked.
    return (state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
}

void CTracelyCurveList::SetChecked(HWND hList, int nRow, BOOL bCheck)
{
    LVITEMA item = {};
    // The mask limits the change to the check box, leaving selection and focus alone.
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.state = INDEXTOSTATEIMAGEMASK(bCheck ? 2 : 1);
    ::SendMessageA(hList, LVM_SETITEMSTATE, nRow, (LPARAM)&item);
}

CObject* CTracelyCurveList::GetCurve(HWND hList, int nRow)
{
    // The zeroed item makes the result null when the row cannot be read.
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = nRow;
    ::SendMessageA(hList, LVM_GETITEMA, 0, (LPARAM)&item);
    return (CObject*)item.lParam;
}

int CTracelyCurveList::GetCount(HWND hList) { return (int)::SendMessageA(hList, LVM_GETITEMCOUNT, 0, 0); }
