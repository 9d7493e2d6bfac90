#pragma once
#include "app/AfxCore.h"
#include "app/AfxDefs.h"

#ifndef RT_DLGINIT
#define RT_DLGINIT MAKEINTRESOURCEA(240)
#endif
#ifndef RT_TOOLBAR
#define RT_TOOLBAR MAKEINTRESOURCEA(241)
#endif

// Runs DLGINIT data on a dialog's controls: records of control id, message,
// byte count and bytes (a string for the add-string messages), ended by a zero id.
// nSize bounds the data when known (0: trust the terminator).
ORVFRAME_API BOOL AfxExecuteDlgInit(HWND hDlg, const void* lpData, DWORD nSize);
