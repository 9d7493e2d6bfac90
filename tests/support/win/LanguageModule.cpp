/*
 * Loads a language library by full path from the test program's folder, and frees it with the
 * object.
 */
#include "LanguageModule.h"

#include <gtest/gtest.h>

namespace harness {

LanguageModule::LanguageModule(const char* file, Mapping mapping) : m_path(Folder() + file)
{
    // The data file mapping runs no code of the library; the other one runs its entry point.
    m_module = mapping == asData ? ::LoadLibraryExA(m_path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)
                                 : ::LoadLibraryA(m_path.c_str());
    if (m_module == nullptr)
        ADD_FAILURE() << "language library " << m_path << " did not load (error " << ::GetLastError() << ")";
}

LanguageModule::~LanguageModule()
{
    if (m_module != nullptr)
        ::FreeLibrary(m_module);
}

std::string LanguageModule::Folder()
{
    char path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string program(path, length);
    // Without a separator, npos + 1 is 0 and the folder is empty.
    return program.substr(0, program.find_last_of("\\/") + 1);
}

} // namespace harness
