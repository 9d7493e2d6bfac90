// Feeds arbitrary bytes to the material library reader. A refused library must
// leave the open library exactly as it was; a library that was read holds only
// materials the material dialog accepts and saves and reads back to the same materials.

#include "FEMInterfaceMaterialLibraryData.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

namespace
{
std::string Path(const char* name)
{
    return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + name)).string();
}

std::string Describe(const CFEMInterfaceMaterialLibraryData& library)
{
    std::string text;
    std::set<std::string> names;
    for (const CFEMInterfaceMaterialData* m : library.m_MaterialData)
    {
        // What the material dialog accepts: a name of its own without zero characters,
        // eps and mu at least 1, sigma not negative, finite values.
        const std::string name(m->m_strName, m->m_strName.GetLength());
        if (name.empty() || name.find('\0') != std::string::npos || !names.insert(name).second)
            std::abort();
        if (!std::isfinite(m->m_dEps) || !std::isfinite(m->m_dMu) || !std::isfinite(m->m_dSigma) ||
            !std::isfinite(m->m_dLambda) || !(m->m_dEps >= 1.0) || !(m->m_dMu >= 1.0) || !(m->m_dSigma >= 0.0))
            std::abort();
        char values[128];
        std::snprintf(values, sizeof values, " %a %a %a %a\n", m->m_dEps, m->m_dMu, m->m_dSigma, m->m_dLambda);
        text += std::string(m->m_strName, m->m_strName.GetLength()) + values;
    }
    return text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string input = Path("-input.mtl");
    static const std::string output = Path("-output.mtl");
    {
        std::ofstream file(input, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CFEMInterfaceMaterialLibraryData library;
    library.m_MaterialData.push_back(new CFEMInterfaceMaterialData("Open", 2.0, 1.0, 0.0, 1.0));
    const std::string before = Describe(library);
    library.SetLibraryFileName(input.c_str());
    const int result = library.LoadLibraryData();
    if (result != CFEMInterfaceMaterialLibraryData::LibraryDone)
    {
        if (result != CFEMInterfaceMaterialLibraryData::LibraryDamaged || Describe(library) != before)
            std::abort();
        return 0;
    }
    const std::string read = Describe(library);
    library.SetLibraryFileName(output.c_str());
    if (library.SaveLibraryData() != CFEMInterfaceMaterialLibraryData::LibraryDone)
        std::abort();
    CFEMInterfaceMaterialLibraryData again;
    again.SetLibraryFileName(output.c_str());
    if (again.LoadLibraryData() != CFEMInterfaceMaterialLibraryData::LibraryDone || Describe(again) != read)
        std::abort();
    return 0;
}
