// Pellwick's library entry: it joins the framework's class and resource chain on
// load and leaves it on unload; three plain exported functions tell its version.
#include "OrvWin.h"
#include "ZeltGlobalData.h"

namespace {

AFX_EXTENSION_MODULE pellwickModule = {FALSE, nullptr, nullptr, nullptr};

} // namespace

extern "C" __declspec(dllexport) int GetMajorVersion()
{
    return 0x00010004;
}

extern "C" __declspec(dllexport) int GetMinorVersion()
{
    return 0x00030199;
}

extern "C" __declspec(dllexport) void UpdateProgramState()
{
}

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    if (dwReason == DLL_PROCESS_ATTACH)
    {
        // The static constructors have registered the library's classes by now.
        if (!AfxInitExtensionModule(pellwickModule, hInstance))
            return FALSE;
        new CDynLinkLibrary(pellwickModule);
    }
    else if (dwReason == DLL_PROCESS_DETACH)
    {
        // The toolkit's settings go first; after the program's own Destroy this does nothing.
        CZeltGlobalData::Destroy();
        AfxTermExtensionModule(pellwickModule);
    }
    return TRUE;
}
