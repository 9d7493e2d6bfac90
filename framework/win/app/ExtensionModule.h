#pragma once
#include "app/AfxCore.h"
#include "app/AfxDefs.h"

// State of one extension library of the framework.
struct ORVFRAME_API AFX_EXTENSION_MODULE
{
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
    CRuntimeClass* pFirstSharedClass;
};

// Called from the library's entry on process attach; FALSE makes the load fail.
ORVFRAME_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
// Called on process detach: removes this library's links (all links with bAll).
ORVFRAME_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);
