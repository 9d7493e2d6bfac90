/*
 * Builds a modal tree sheet from the given pages and reports how it was closed and which page was
 * active then, also after a cancel.
 */
#include "ReportTreeSheet.h"

#include "ZeltTreePropSheet.h"

namespace ReportTreeSheet
{
INT_PTR Run(CWnd* pParent, UINT nCaption, std::initializer_list<CPropertyPage*> pages, int nStartPage, int& nActive)
{
    CZeltTreePropSheet sheet(nCaption, pParent);
    sheet.SetTreeViewMode(TRUE, TRUE, TRUE);
    sheet.SetIsResizable(false);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    for (CPropertyPage* pPage : pages)
        sheet.AddPage(pPage);
    // An index outside the list falls back to the first page: with 3 pages, both 3 and -1 open
    // page 0.
    if (nStartPage < 0 || nStartPage >= static_cast<int>(pages.size()))
        nStartPage = 0;
    sheet.SetActivePage(nStartPage);
    const INT_PTR result = sheet.DoModal();
    nActive = sheet.GetActiveIndex();
    return result;
}
} // namespace ReportTreeSheet
