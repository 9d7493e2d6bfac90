#pragma once
#include "wnd/Wnd.h"

// Shared pieces of the controls that hold a list of items.

// Hands an owner-drawn item message to the control's own handlers; false for any other message.
template <class TCtrl>
bool ReflectOwnerDrawItem(TCtrl& ctrl, UINT message, LPARAM lParam, LRESULT* pResult)
{
    switch (message)
    {
    case WM_DRAWITEM:
        ctrl.DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        break;
    case WM_MEASUREITEM:
        ctrl.MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        break;
    case WM_COMPAREITEM:
        if (pResult)
            *pResult = ctrl.CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        return true;
    case WM_DELETEITEM:
        ctrl.DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        break;
    default:
        return false;
    }
    if (pResult)
        *pResult = TRUE;
    return true;
}

// An item's text of nLength characters (none when negative), read by readText into a buffer.
template <class TRead>
void ReadItemText(int nLength, CString& rString, TRead readText)
{
    if (nLength < 0)
    {
        rString.Empty();
        return;
    }
    readText(rString.GetBuffer(nLength + 1));
    rString.ReleaseBuffer();
}
