#pragma once
// A language library supplying resources while the object lives: as the resource
// module, or in an extension library's entry of the resource chain, where the program
// puts that library's language library at start. Release (or the end of the object)
// puts the previous resources back and frees the library.
#include "LanguageModule.h"
#include "OrvWinDlg.h"

#include <memory>
#include <utility>
#include <vector>

namespace harness {

class LanguageLibrary
{
public:
    LanguageLibrary() = default;
    // The library as the resource module.
    explicit LanguageLibrary(const char* file, LanguageModule::Mapping mapping = LanguageModule::asData);
    // The library in the chain entry of the extension library `extension` ("Pellwick.dll").
    LanguageLibrary(const char* file, const char* extension, LanguageModule::Mapping mapping = LanguageModule::asData);
    ~LanguageLibrary() { Release(); }
    LanguageLibrary(const LanguageLibrary&) = delete;
    LanguageLibrary& operator=(const LanguageLibrary&) = delete;

    // Each puts back what was in force first; false (and a failed test) when the library
    // did not load or the extension has no chain entry.
    bool Install(const char* file, LanguageModule::Mapping mapping = LanguageModule::asData);
    bool InstallFor(const char* file, const char* extension, LanguageModule::Mapping mapping = LanguageModule::asData);
    void Release();

    bool Loaded() const { return m_installed; }
    HMODULE Handle() const { return m_module ? m_module->Handle() : nullptr; }

private:
    std::unique_ptr<LanguageModule> m_module;
    bool m_installed = false;
    bool m_resourceModule = false;
    HINSTANCE m_previous = nullptr;
    std::vector<std::pair<CDynLinkLibrary*, HINSTANCE>> m_entries; // chain entries and their own resources
};

} // namespace harness
