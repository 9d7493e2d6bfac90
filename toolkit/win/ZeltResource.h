#pragma once

#include "FenwrightExport.h"
#include "OrvWin.h"

// Language-aware resource loading through the framework's chain of resource
// modules; English (1033) is the fall-back language.

// The module that holds the resource in the language; the application's
// resource module when none does.
FENWRIGHT_API HINSTANCE ZeltFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType, WORD wLangID);
// The resource in the language, else in English; null when neither exists.
FENWRIGHT_API LPVOID ZeltLoadResource(LPCTSTR lpszType, WORD nID, WORD wLangID);
// FALSE (string unchanged) when no such string block exists; FALSE and an empty
// string when the entry is empty.
FENWRIGHT_API BOOL ZeltLoadString(CString& rString, UINT nID, WORD wLangID);
// An icon (bIcon TRUE) or cursor of the size nearest the one asked; null when
// none fits. No English fall-back.
FENWRIGHT_API HICON ZeltLoadIcon(WORD nID, WORD wLangID, BOOL bIcon, int cxDesired, int cyDesired, UINT uFlags);
// The product version (most and least significant parts) of the module's version
// resource; null is the program's own file. FALSE when the module has none.
FENWRIGHT_API BOOL ZeltGetProductVersion(HMODULE hModule, DWORD& dwHigh, DWORD& dwLow);
