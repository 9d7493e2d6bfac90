#pragma once

#include "OrvWin.h"

// Asks where a view's figure is saved (the file dialog with the figure name, filter and
// title); FALSE when cancelled.
BOOL AskFigureFileName(CWnd* pParent, CString& strPathName);
