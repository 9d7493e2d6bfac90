#pragma once

// Helpers of the set-up pages and dialogs over their controls, besides the editor's. Internal to the library.

#include "win/GeometryDialogControls.h"

namespace SetupDialogControls
{
using GeometryDialogControls::Enable;
using GeometryDialogControls::LoadText;
using GeometryDialogControls::SetText;
using GeometryDialogControls::Show;

inline CString GetText(CWnd* dialog, int id)
{
    CString text;
    HWND hItem = ::GetDlgItem(AfxGetSafeHwnd(dialog), id);
    const int length = hItem ? ::GetWindowTextLengthA(hItem) : 0;
    if (length > 0)
    {
        ::GetWindowTextA(hItem, text.GetBuffer(length + 1), length + 1);
        text.ReleaseBuffer();
    }
    return text;
}

// The page shows the icon on its tab: loaded from the resource chain, shared by the system.
inline void SetPageIcon(CPropertyPage* page, UINT nIconID)
{
    LPCSTR name = MAKEINTRESOURCEA(nIconID);
    HINSTANCE hInst = AfxFindResourceHandle(name, RT_GROUP_ICON);
    HICON hIcon = static_cast<HICON>(::LoadImageA(hInst, name, IMAGE_ICON, 16, 16, LR_SHARED));
    if (hIcon)
    {
        page->m_psp.dwFlags |= PSP_USEHICON;
        page->m_psp.hIcon = hIcon;
    }
}
} // namespace SetupDialogControls
