// Linnet's library entry: it joins the framework's class and resource chain on
// load and leaves it on unload.
#include "OrvWin.h"

namespace {

AFX_EXTENSION_MODULE linnetModule = {FALSE, nullptr, nullptr, nullptr};

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    if (dwReason == DLL_PROCESS_ATTACH)
    {
        if (!AfxInitExtensionModule(linnetModule, hInstance))
            return FALSE;
        new CDynLinkLibrary(linnetModule);
    }
    else if (dwReason == DLL_PROCESS_DETACH)
    {
        AfxTermExtensionModule(linnetModule);
    }
    return TRUE;
}
