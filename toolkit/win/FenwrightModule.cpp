// The library's entry: joins the framework's extension chain on load; at unload
// saves and destroys the settings, then leaves the chain.
#include "OrvWin.h"
#include "ZeltGlobalData.h"

namespace {

AFX_EXTENSION_MODULE fenwrightModule = {FALSE, nullptr, nullptr, nullptr};

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    if (dwReason == DLL_PROCESS_ATTACH) {
        if (!AfxInitExtensionModule(fenwrightModule, hInstance))
            return FALSE;
        new CDynLinkLibrary(fenwrightModule);
    } else if (dwReason == DLL_PROCESS_DETACH) {
        CZeltGlobalData::Destroy();
        AfxTermExtensionModule(fenwrightModule);
    }
    return TRUE;
}
