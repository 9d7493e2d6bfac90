#pragma once
// One of the program's language libraries, loaded from the test program's folder
// while the object lives. A library that does not load fails the running test.
#include <windows.h>

#include <string>

namespace harness {

class LanguageModule
{
public:
    enum Mapping
    {
        asData,   // resources only (LOAD_LIBRARY_AS_DATAFILE)
        asProgram // a module of its own, as the program loads its language libraries at start
    };

    explicit LanguageModule(const char* file, Mapping mapping = asData);
    ~LanguageModule();
    LanguageModule(const LanguageModule&) = delete;
    LanguageModule& operator=(const LanguageModule&) = delete;

    HMODULE Handle() const { return m_module; }
    bool Loaded() const { return m_module != nullptr; }
    const std::string& Path() const { return m_path; }

    // The folder of the test program, with its trailing separator.
    static std::string Folder();

private:
    std::string m_path;
    HMODULE m_module = nullptr;
};

} // namespace harness
