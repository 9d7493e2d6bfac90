#pragma once

// The report-file prompt of the computation pages. Internal to the library.

#include "OrvWinDlg.h"

namespace ComputeReportFile
{
// Asks for the report file (save dialog, "html", overwrite prompt, no read-only box),
// proposing the path or, when it is empty, the default name. On OK the path becomes
// the chosen full path and the switch 1; on Cancel the switch 0. Returns the switch.
int Browse(CString& path, int& createReport, const char* defaultName, CWnd* pParent);
} // namespace ComputeReportFile
