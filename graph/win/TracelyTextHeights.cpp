/*
 * Fills a dialog's combo box with a fixed choice of text heights, adding to whatever entries it
 * already holds.
 */
#include "TracelyTextHeights.h"

void CTracelyTextHeights::Fill(HWND hDlg, int nID)
{
    static const char* heights[] = {"8", "10", "12", "14", "16", "18", "20", "24", "28", "36"};
    for (const char* h : heights)
        ::SendDlgItemMessageA(hDlg, nID, CB_ADDSTRING, 0, (LPARAM)h);
}
