// A small extension library: it joins the framework's chain on load and
// leaves it on unload.
#include "OrvWin.h"

namespace {

AFX_EXTENSION_MODULE extensionModule = {FALSE, nullptr, nullptr, nullptr};

} // namespace

extern "C" __declspec(dllexport) HMODULE TestExtensionModule()
{
    return extensionModule.hModule;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    if (dwReason == DLL_PROCESS_ATTACH)
    {
        if (!AfxInitExtensionModule(extensionModule, hInstance))
            return FALSE;
        new CDynLinkLibrary(extensionModule);
    }
    else if (dwReason == DLL_PROCESS_DETACH)
    {
        AfxTermExtensionModule(extensionModule);
    }
    return TRUE;
}
