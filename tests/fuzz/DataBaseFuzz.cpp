// Feeds arbitrary bytes to the results-database loader as a results file.
// A load may fail with any code, but it must not crash or hang, a failed load
// must leave the problem exactly as it was, and a loaded problem must save and
// load again.

#include "FEMDataBase.h"
#include "FEMInputData.h"
#include "FEMMeshExportData.h"
#include "FEMNode.h"
#include "FEMProblem.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
std::string Base()
{
    static const std::string base =
        (std::filesystem::temp_directory_path() / ("orz-fuzz-" + std::to_string(getpid()))).string();
    return base;
}

bool WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (!file)
        return false;
    bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

std::vector<const void*> Objects(const CFEMProblem& p)
{
    std::vector<const void*> objects{p.m_pTask};
    for (const auto* o : p.m_Points) objects.push_back(o);
    for (const auto* o : p.m_Segments) objects.push_back(o);
    for (const auto* o : p.m_Nodes) objects.push_back(o);
    for (const auto* o : p.m_Elements) objects.push_back(o);
    for (const auto* o : p.m_Boundaries) objects.push_back(o);
    for (const auto* o : p.m_Curves) objects.push_back(o);
    for (const auto* o : p.m_BoundConditions) objects.push_back(o);
    return objects;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string project = Base() + ".prj";
    const std::string results = Base() + ".orz";
    if (!WriteFile(results, data, size))
        std::abort();

    // The problem takes the file's check value so that loading goes past it.
    unsigned int check = 0;
    if (size >= 12)
        check = static_cast<unsigned int>(data[8]) | (static_cast<unsigned int>(data[9]) << 8) |
                (static_cast<unsigned int>(data[10]) << 16) | (static_cast<unsigned int>(data[11]) << 24);

    CFEMInputData empty;
    CFEMProblem problem(&empty);
    problem.SetProjectName(project.c_str());
    problem.SetCheckSum(check);
    problem.m_Nodes.push_back(new CFEMNode(0.5, 0.25, 1));
    problem.m_IsMesh = 1;
    const std::vector<const void*> before = Objects(problem);

    int result = problem.LoadFromDB();
    if (result != 0)
    {
        if (Objects(problem) != before || problem.GetProblemState() != 1u)
            std::abort();
        return 0;
    }

    CFEMMeshExportData mesh;
    problem.GetMesh(&mesh);
    problem.GetProblemState();
    if (problem.SaveToDB() != 0)
        std::abort();
    CFEMProblem again(&empty);
    again.SetProjectName(project.c_str());
    again.SetCheckSum(check);
    if (again.LoadFromDB() != 0)
        std::abort();
    return 0;
}
