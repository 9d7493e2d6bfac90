/*
 * Puts a language library's resources in force and later takes them out again. Install swaps the
 * module's resource handle; InstallFor swaps the handle in each chain entry of one extension
 * library. Both begin with Release, so at most one replacement is active and the saved handles are
 * the ones in force before it. The saved handles live in m_previous and m_entries until then.
 */
#include "LanguageLibrary.h"

#include <gtest/gtest.h>

namespace harness {

LanguageLibrary::LanguageLibrary(const char* file, LanguageModule::Mapping mapping) { Install(file, mapping); }

LanguageLibrary::LanguageLibrary(const char* file, const char* extension, LanguageModule::Mapping mapping)
{
    InstallFor(file, extension, mapping);
}

bool LanguageLibrary::Install(const char* file, LanguageModule::Mapping mapping)
{
    Release();
    m_module.reset(new LanguageModule(file, mapping));
    if (!m_module->Loaded())
        return false;
    m_previous = AfxGetResourceHandle();
    AfxSetResourceHandle(m_module->Handle());
    m_resourceModule = true;
    m_installed = true;
    return true;
}

bool LanguageLibrary::InstallFor(const char* file, const char* extension, LanguageModule::Mapping mapping)
{
    Release();
    m_module.reset(new LanguageModule(file, mapping));
    if (!m_module->Loaded())
        return false;
    const HMODULE owner = ::GetModuleHandleA(extension);
    AfxLockGlobals(CRIT_DYNLINKLIST);
    for (CDynLinkLibrary* library = AfxGetModuleState()->m_libraryList; owner && library; library = library->m_pNextDLL)
        if (library->m_hModule == owner)
        {
            // The entry's own handle is saved before it is overwritten; Release needs the pair to
            // put it back.
            m_entries.emplace_back(library, library->m_hResource);
            library->m_hResource = m_module->Handle();
        }
    AfxUnlockGlobals(CRIT_DYNLINKLIST);
    // Also reached when the extension is not loaded. The language library then stays loaded until
    // the next Release, though Loaded() is false.
    if (m_entries.empty())
    {
        ADD_FAILURE() << "no resource chain entry of " << extension << " for " << m_module->Path();
        return false;
    }
    m_installed = true;
    return true;
}

void LanguageLibrary::Release()
{
    AfxLockGlobals(CRIT_DYNLINKLIST);
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
        it->first->m_hResource = it->second;
    AfxUnlockGlobals(CRIT_DYNLINKLIST);
    m_entries.clear();
    if (m_resourceModule)
        AfxSetResourceHandle(m_previous);
    m_resourceModule = false;
    m_previous = nullptr;
    m_installed = false;
    // Freed last: until the handles above are restored, they still refer to this module.
    m_module.reset();
}

} // namespace harness
