#pragma once

// The tree icon of a computation page, when the language library has it. Internal to the library.

#include "OrvWinDlg.h"

namespace ComputePageIcon
{
inline void Attach(CPropertyPage& page, UINT nIconId)
{
    HINSTANCE instance = AfxFindResourceHandle(MAKEINTRESOURCEA(nIconId), RT_GROUP_ICON);
    HICON icon = instance ? static_cast<HICON>(::LoadImageA(instance, MAKEINTRESOURCEA(nIconId), IMAGE_ICON, 16, 16, 0))
                          : nullptr;
    if (!icon)
        return;
    page.m_psp.dwFlags |= PSP_USEHICON;
    page.m_psp.hIcon = icon;
}
} // namespace ComputePageIcon
