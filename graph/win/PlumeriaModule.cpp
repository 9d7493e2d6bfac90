// Plumeria's library entry: it joins the framework's class and resource chain on
// load and leaves it on unload.
#include "OrvWin.h"
#include "TracelyLanguage.h"
#include "TracelyMemDC.h"

namespace {

AFX_EXTENSION_MODULE plumeriaModule = {FALSE, nullptr, nullptr, nullptr};

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    if (dwReason == DLL_PROCESS_ATTACH)
    {
        if (!AfxInitExtensionModule(plumeriaModule, hInstance))
            return FALSE;
        new CDynLinkLibrary(plumeriaModule);
    }
    else if (dwReason == DLL_PROCESS_DETACH)
    {
        CTracelyLanguage::DestroyInstance();
        CTracelyMemDC::DeleteBuffer();
        AfxTermExtensionModule(plumeriaModule);
    }
    return TRUE;
}
