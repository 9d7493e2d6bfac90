#pragma once
#include "app/AfxCore.h"
#include "app/AfxDefs.h"

class CWinApp;
class CDynLinkLibrary;

// Process-wide state of the framework: the application, its handles and the
// chain of extension libraries. One exists per process.
struct ORVFRAME_API AFX_MODULE_STATE
{
    CWinApp* m_pCurrentWinApp = nullptr;
    HINSTANCE m_hCurrentInstanceHandle = nullptr;
    HINSTANCE m_hCurrentResourceHandle = nullptr;
    LPCSTR m_lpszCurrentAppName = nullptr;
    BOOL m_bSystem = FALSE;
    // Extension libraries, most recently joined first; walk under CRIT_DYNLINKLIST.
    CDynLinkLibrary* m_libraryList = nullptr;
    // Language satellite of the application, searched after the extension libraries.
    HINSTANCE m_appLangDLL = nullptr;
    // The framework's own module (system resources: its strings and prompts).
    HINSTANCE m_hFrameworkModule = nullptr;
};

ORVFRAME_API AFX_MODULE_STATE* AfxGetModuleState();
ORVFRAME_API void AfxLockGlobals(int lock);
ORVFRAME_API void AfxUnlockGlobals(int lock);
