// The program's whole open path for a project file: the document reads the file,
// checks what it holds and builds the preview mesh. A damaged file leaves the open
// project and its preview as they were, a version refused empties it; a project that
// opens passes the project check, and every element of its preview mesh stands on
// three nodes.

#include "OrvantaDocData.h"
#include "OrvantaDocDefaultHost.h"

#include "FEMElement.h"
#include "FEMInterfaceProjectCheck.h"
#include "OpenProject.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace
{
// The database beside the project is not read: the reader under test is the project's.
class FuzzDoc : public COrvantaDocData, public COrvantaDocDefaultHost
{
public:
    FuzzDoc() : COrvantaDocDefaultHost(static_cast<COrvantaDocData&>(*this)) { SetHost(this); }
    int GetLoadResults() const override { return 0; }
};

const std::string& ProjectPath()
{
    static const std::string path = [] {
        char folder[] = "/tmp/orx-open-fuzz-XXXXXX";
        if (!mkdtemp(folder))
            std::abort();
        return std::string(folder) + "/project.orx";
    }();
    return path;
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& path = ProjectPath();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || (size && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0)
        std::abort();

    FuzzDoc doc;
    MakeOpenProject(doc.ProjectData());
    doc.UpdatePreviewMesh();
    const DWORD check = doc.ProjectData().GetCheckSum();
    const size_t preview = doc.PreviewMesh().m_Elements.size();

    const int read = doc.ReadProjectFile(path.c_str());
    // A version outside the accepted range empties the project (a new one follows).
    if (read == COrvantaDocData::readRefused)
    {
        if (doc.HasNodesAndSegments() || !doc.PreviewMesh().m_Elements.empty())
            std::abort();
        return 0;
    }
    if (read != COrvantaDocData::readDone)
    {
        if (doc.ProjectData().GetCheckSum() != check || doc.PreviewMesh().m_Elements.size() != preview ||
            !doc.HasGeometry())
            std::abort();
        return 0;
    }
    if (doc.ProjectData().m_nLoadStatus != 0 ||
        CFEMInterfaceProjectCheck::Check(doc.ProjectData()) != CFEMInterfaceProjectCheck::checkSound)
        std::abort();
    for (const CFEMElement* e : doc.PreviewMesh().m_Elements)
        if (!e || !e->Node1 || !e->Node2 || !e->Node3)
            std::abort();
    return 0;
}
