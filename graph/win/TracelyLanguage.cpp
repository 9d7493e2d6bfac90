/*
 * Keeps one language id for the process and looks up strings and resource modules with it. The
 * object is created on first use, so any getter or setter may be the first call.
 */
#include "TracelyLanguage.h"

#include "ZeltResource.h"

namespace {

CTracelyLanguage* theLanguage = nullptr;

} // namespace

CTracelyLanguage::CTracelyLanguage() : m_wLangID(1049) {}

CTracelyLanguage::~CTracelyLanguage() = default;

CTracelyLanguage* CTracelyLanguage::GetInstance()
{
    if (!theLanguage)
        theLanguage = new CTracelyLanguage;
    return theLanguage;
}

void CTracelyLanguage::DestroyInstance()
{
    delete theLanguage;
    // Cleared so that a later request builds a new object, which starts again at 1049 and not at
    // the language set before.
    theLanguage = nullptr;
}

// Asks without creating the object, unlike GetInstance.
BOOL CTracelyLanguage::Exists() { return theLanguage != nullptr; }

WORD CTracelyLanguage::GetLanguage() { return GetInstance()->m_wLangID; }

void CTracelyLanguage::SetLanguage(WORD wLangID) { GetInstance()->m_wLangID = wLangID; }

CString CTracelyLanguage::LoadString(UINT nID)
{
    CString text;
    ZeltLoadString(text, nID, GetLanguage());
    return text;
}

HINSTANCE CTracelyLanguage::FindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType)
{
    return ZeltFindResourceHandle(lpszName, lpszType, GetLanguage());
}

HINSTANCE CTracelyLanguage::FindImageHandle(UINT nID, LPCTSTR lpszType)
{
    // The lookup answers the resource handle of the process when no module holds the resource.
    HINSTANCE hInst = FindResourceHandle(MAKEINTRESOURCE(nID), lpszType);
    // A handle alone does not prove a hit, so the resource is looked up in it for the exact
    // language before it is returned.
    if (::FindResourceExA(hInst, lpszType, MAKEINTRESOURCE(nID), GetLanguage()))
        return hInst;
    return ZeltFindResourceHandle(MAKEINTRESOURCE(nID), lpszType, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
}
