/*
 * Puts an icon into a property page's m_psp, which must happen before the sheet creates the page;
 * if loading fails, the page stays unchanged.
 */
#include "ReportPageIcon.h"

void ReportSetPageIcon(CPropertyPage& page, UINT nIconId)
{
    HICON hIcon = ::LoadIconA(AfxFindResourceHandle(MAKEINTRESOURCEA(nIconId), RT_GROUP_ICON),
                              MAKEINTRESOURCEA(nIconId));
    if (hIcon == nullptr)
        return;
    page.m_psp.dwFlags |= PSP_USEHICON;
    page.m_psp.hIcon = hIcon;
}
