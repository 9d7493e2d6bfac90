#pragma once

#include "OrvWinDlg.h"

// Loads a page's icon from the resource chain and sets the flag that lets the host show it.
void ReportSetPageIcon(CPropertyPage& page, UINT nIconId);
