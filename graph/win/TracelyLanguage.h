#pragma once

#include "PlumeriaExport.h"
#include "OrvWin.h"

// The graph library's interface language, one object for the process.
class PLUMERIA_API CTracelyLanguage
{
public:
    CTracelyLanguage();
    virtual ~CTracelyLanguage();

    // Created with 1049 by the first request.
    static CTracelyLanguage* GetInstance();
    // Called when the library unloads.
    static void DestroyInstance();
    static BOOL Exists();

    static WORD GetLanguage();
    static void SetLanguage(WORD wLangID);
    // A string of the library's table in its language (English fall-back).
    static CString LoadString(UINT nID);
    // The module that holds a resource of the library in its language.
    static HINSTANCE FindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType);
    // The same, falling back to English (images kept in one copy).
    static HINSTANCE FindImageHandle(UINT nID, LPCTSTR lpszType);

    WORD m_wLangID;
};
