#pragma once
#include "app/AfxCore.h"
#include "app/AfxDefs.h"

ORVFRAME_API HINSTANCE AfxGetInstanceHandle();
ORVFRAME_API HINSTANCE AfxGetResourceHandle();
ORVFRAME_API void AfxSetResourceHandle(HINSTANCE hInstResource);
// The module that holds a resource: the application's resource module, the
// extension libraries (last joined first), the language satellite, then the
// framework's own modules; the application's resource module when none has it.
ORVFRAME_API HINSTANCE AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType);
// Loads a string from the first module of the chain that has it (a module may
// hold the string's block without it); the length, 0 when missing.
ORVFRAME_API int AfxLoadString(UINT nID, LPSTR lpszBuf, UINT nMaxBuf = 256);
ORVFRAME_API BOOL AfxLoadString(UINT nID, CString& rString);
