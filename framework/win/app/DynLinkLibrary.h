#pragma once
#include "app/ExtensionModule.h"
#include "wnd/CmdTarget.h"

// The link that puts an extension library's classes and resources into the
// framework's search chain. Its resource module may be replaced (language libraries).
class ORVFRAME_API CDynLinkLibrary : public CCmdTarget
{
    DECLARE_DYNAMIC(CDynLinkLibrary)
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
    ~CDynLinkLibrary() override;

    HMODULE m_hModule;
    HMODULE m_hResource;
    CRuntimeClass* m_pFirstSharedClass;
    BOOL m_bSystem;
    CDynLinkLibrary* m_pNextDLL;
};
