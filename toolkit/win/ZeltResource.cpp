/*
 * Finds resources by language across the modules the framework knows, and falls back to English
 * for raw data and strings. FindHolder picks the module, LoadFromChain adds the second language,
 * and the string loader builds on that, decoding string blocks itself. Icons use the module search
 * without the English step, and the version query reads the module's file instead. Returned data
 * pointers refer to the module's own memory: they need no freeing, but last only while the module
 * stays loaded.
 */
#include "ZeltResource.h"

#include <vector>

namespace {

const WORD kFallbackLanguage = 1033;

bool Holds(HINSTANCE hModule, LPCTSTR lpszName, LPCTSTR lpszType, WORD wLangID)
{
    // Windows takes a null module to mean the program's own file, so an empty slot such as an
    // unset language DLL must be rejected before the call.
    return hModule && ::FindResourceExA(hModule, lpszType, lpszName, wLangID) != nullptr;
}

HINSTANCE SearchLibraries(LPCTSTR lpszName, LPCTSTR lpszType, WORD wLangID, BOOL bSystem)
{
    HINSTANCE hFound = nullptr;
    // The list is shared between threads, hence the lock; the loop leaves by break rather than
    // return so that the unlock is reached.
    AfxLockGlobals(CRIT_DYNLINKLIST);
    for (CDynLinkLibrary* pLibrary = AfxGetModuleState()->m_libraryList; pLibrary; pLibrary = pLibrary->m_pNextDLL) {
        if ((pLibrary->m_bSystem != FALSE) == (bSystem != FALSE) &&
            Holds(pLibrary->m_hResource, lpszName, lpszType, wLangID)) {
            hFound = pLibrary->m_hResource;
            break;
        }
    }
    AfxUnlockGlobals(CRIT_DYNLINKLIST);
    return hFound;
}

// The chain walk; null when no module holds the resource in the language.
HINSTANCE FindHolder(LPCTSTR lpszName, LPCTSTR lpszType, WORD wLangID)
{
    // Same order as MFC's own resource search: the application, extension libraries, the language
    // DLL, then system modules. An application can thus override a resource of the framework.
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    const HINSTANCE hApp = AfxGetResourceHandle();
    if (!pState->m_bSystem && Holds(hApp, lpszName, lpszType, wLangID))
        return hApp;
    if (HINSTANCE hLibrary = SearchLibraries(lpszName, lpszType, wLangID, FALSE))
        return hLibrary;
    if (Holds(pState->m_appLangDLL, lpszName, lpszType, wLangID))
        return pState->m_appLangDLL;
    if (pState->m_bSystem && Holds(hApp, lpszName, lpszType, wLangID))
        return hApp;
    return SearchLibraries(lpszName, lpszType, wLangID, TRUE);
}

// The resource's data in the language, else in English anywhere in the chain.
LPVOID LoadFromChain(LPCTSTR lpszName, LPCTSTR lpszType, WORD wLangID, DWORD* pSize)
{
    const WORD languages[2] = {wLangID, kFallbackLanguage};
    for (WORD language : languages) {
        HINSTANCE hModule = FindHolder(lpszName, lpszType, language);
        if (!hModule)
            hModule = AfxGetResourceHandle();
        HRSRC hResource = ::FindResourceExA(hModule, lpszType, lpszName, language);
        // With no holder for the language, the application's module is tried in English before the
        // whole chain is. Asking for 1031 can therefore return the application's English copy even
        // if an extension library, normally searched later, has one too.
        if (!hResource && language != kFallbackLanguage)
            hResource = ::FindResourceExA(hModule, lpszType, lpszName, kFallbackLanguage);
        if (hResource) {
            HGLOBAL hData = ::LoadResource(hModule, hResource);
            if (pSize)
                *pSize = ::SizeofResource(hModule, hResource);
            return hData ? ::LockResource(hData) : nullptr;
        }
        // When English was the language asked for, a second pass would only repeat the first.
        if (language == kFallbackLanguage)
            break;
    }
    return nullptr;
}

// Entry nID mod 16 of a string block: 0 when missing or empty, else its text.
int ReadEntry(const WCHAR* pBlock, UINT nID, CString& rString)
{
    // A block holds 16 entries, each a length word followed by that many characters without a
    // terminator. For nID 35, 35 & 15 is 3, so three entries are stepped over; an empty one takes
    // just its length word.
    const WCHAR* p = pBlock;
    for (UINT i = 0; i < (nID & 15); ++i)
        p += 1 + *p;
    const int length = *p;
    if (length == 0)
        return 0;
    std::vector<char> buffer(256);
    for (;;) {
        const int converted = ::WideCharToMultiByte(CP_ACP, 0, p + 1, length, buffer.data(),
                                                    static_cast<int>(buffer.size()) - 1, nullptr, nullptr);
        if (converted > 0) {
            rString = CString(buffer.data(), converted);
            return converted;
        }
        // Only a buffer that is too small is worth another try, with 256 bytes more; other errors
        // give 0 and leave rString unchanged.
        if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            return 0;
        buffer.resize(buffer.size() + 256);
    }
}

} // namespace

HINSTANCE ZeltFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType, WORD wLangID)
{
    HINSTANCE hModule = FindHolder(lpszName, lpszType, wLangID);
    return hModule ? hModule : AfxGetResourceHandle();
}

LPVOID ZeltLoadResource(LPCTSTR lpszType, WORD nID, WORD wLangID)
{
    return LoadFromChain(MAKEINTRESOURCEA(nID), lpszType, wLangID, nullptr);
}

BOOL ZeltLoadString(CString& rString, UINT nID, WORD wLangID)
{
    // Block numbers start at 1 and cover 16 ids each: id 35 gives 2 + 1 = 3, the block for ids 32
    // to 47.
    const WORD block = static_cast<WORD>((nID >> 4) + 1);
    const WCHAR* pBlock = static_cast<const WCHAR*>(ZeltLoadResource(RT_STRING, block, wLangID));
    if (!pBlock)
        return FALSE;
    CString text;
    if (ReadEntry(pBlock, nID, text) > 0) {
        rString = text;
        return TRUE;
    }
    // The block exists in this language without the entry: the English one may have it.
    if (wLangID != kFallbackLanguage) {
        const WCHAR* pEnglish = static_cast<const WCHAR*>(ZeltLoadResource(RT_STRING, block, kFallbackLanguage));
        if (pEnglish && ReadEntry(pEnglish, nID, text) > 0) {
            rString = text;
            return TRUE;
        }
    }
    rString.Empty();
    return FALSE;
}

// Works in two steps: the group directory names the image that suits the wanted size best, then
// that image is loaded and made into an icon or cursor. Unless uFlags contains LR_SHARED, the
// caller owns the handle and must destroy it.
HICON ZeltLoadIcon(WORD nID, WORD wLangID, BOOL bIcon, int cxDesired, int cyDesired, UINT uFlags)
{
    LPCTSTR lpszGroupType = bIcon ? RT_GROUP_ICON : RT_GROUP_CURSOR;
    LPCTSTR lpszImageType = bIcon ? RT_ICON : RT_CURSOR;
    HINSTANCE hModule = ZeltFindResourceHandle(MAKEINTRESOURCEA(nID), lpszGroupType, wLangID);
    HRSRC hGroup = ::FindResourceExA(hModule, lpszGroupType, MAKEINTRESOURCEA(nID), wLangID);
    if (!hGroup)
        return nullptr;
    HGLOBAL hGroupData = ::LoadResource(hModule, hGroup);
    PBYTE pDirectory = hGroupData ? static_cast<PBYTE>(::LockResource(hGroupData)) : nullptr;
    if (!pDirectory)
        return nullptr;
    const int imageId = ::LookupIconIdFromDirectoryEx(pDirectory, bIcon, cxDesired, cyDesired, uFlags);
    if (imageId == 0)
        return nullptr;
    // The image id has meaning only inside the module that supplied the directory, so the search
    // stays there. If the image is not found under the language, the same id is accepted in
    // whichever language Windows selects.
    HRSRC hImage = ::FindResourceExA(hModule, lpszImageType, MAKEINTRESOURCEA(imageId), wLangID);
    if (!hImage)
        hImage = ::FindResourceA(hModule, MAKEINTRESOURCEA(imageId), lpszImageType);
    if (!hImage)
        return nullptr;
    HGLOBAL hImageData = ::LoadResource(hModule, hImage);
    PBYTE pBits = hImageData ? static_cast<PBYTE>(::LockResource(hImageData)) : nullptr;
    if (!pBits)
        return nullptr;
    return ::CreateIconFromResourceEx(pBits, ::SizeofResource(hModule, hImage), bIcon, 0x30000, cxDesired,
                                      cyDesired, uFlags);
}

BOOL ZeltGetProductVersion(HMODULE hModule, DWORD& dwHigh, DWORD& dwLow)
{
    char path[MAX_PATH] = {};
    if (!::GetModuleFileNameA(hModule, path, MAX_PATH))
        return FALSE;
    DWORD handle = 0;
    const DWORD size = ::GetFileVersionInfoSizeA(path, &handle);
    if (!size)
        return FALSE;
    std::vector<BYTE> block(size);
    if (!::GetFileVersionInfoA(path, 0, size, block.data()))
        return FALSE;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!::VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length) || !fixed)
        return FALSE;
    // fixed points into block, so the numbers are copied out before the buffer is released. Each
    // part packs two 16-bit numbers: version 2.5 gives 0x00020005 in dwHigh. On failure neither
    // output is written.
    dwHigh = fixed->dwProductVersionMS;
    dwLow = fixed->dwProductVersionLS;
    return TRUE;
}
