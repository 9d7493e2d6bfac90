#pragma once

#include "OrvWinDlg.h"

#include <initializer_list>

namespace ReportTreeSheet
{
// Runs the pages modally in a tree sheet with captions and images, fixed size and no Apply button, opened at
// nStartPage; nActive takes the page that was active at the end. Returns the sheet's result.
INT_PTR Run(CWnd* pParent, UINT nCaption, std::initializer_list<CPropertyPage*> pages, int nStartPage, int& nActive);
} // namespace ReportTreeSheet
