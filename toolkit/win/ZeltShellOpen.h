#pragma once

#include "FenwrightExport.h"
#include "OrvWin.h"

// Opens a document or address with the shell ("open" verb). Tests replace the
// call through the seam; the previous one comes back.
typedef HINSTANCE (*ZeltShellOpenFunc)(HWND hWnd, LPCTSTR lpszTarget, int nShowCmd);
FENWRIGHT_API HINSTANCE ZeltShellOpen(HWND hWnd, LPCTSTR lpszTarget, int nShowCmd);
FENWRIGHT_API ZeltShellOpenFunc ZeltSetShellOpenSeam(ZeltShellOpenFunc pfnSeam);
