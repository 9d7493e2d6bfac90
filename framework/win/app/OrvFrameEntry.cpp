// Entry of the framework library: its own resources (strings, prompts) join the
// resource chain as a system library; per-thread state ends with its thread.
#include "app/DynLinkLibrary.h"
#include "app/ModuleState.h"
#include "app/ResourceChain.h"
#include "app/ThreadState.h"

namespace {

AFX_EXTENSION_MODULE frameworkModule = {FALSE, nullptr, nullptr, nullptr};

BOOL LoadFrameworkString(UINT nID, CString& out)
{
    return AfxLoadString(nID, out);
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    if (dwReason == DLL_PROCESS_ATTACH)
    {
        AfxGetModuleState()->m_hFrameworkModule = hInstance;
        if (!AfxInitExtensionModule(frameworkModule, hInstance))
            return FALSE;
        new CDynLinkLibrary(frameworkModule, TRUE);
        CString::SetStringProvider(LoadFrameworkString);
    }
    else if (dwReason == DLL_THREAD_DETACH)
    {
        AfxTermThreadState();
    }
    return TRUE;
}
