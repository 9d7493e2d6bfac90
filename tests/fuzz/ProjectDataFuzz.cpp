// Feeds arbitrary bytes to the project document reader. A read may refuse the
// file with an archive exception or a load status, but it must not crash or
// hang; a refused file leaves the open project exactly as it was, a project that
// was read passes the project check and builds its model, and it writes, reads and writes again to the
// same bytes.

#include "FEMInterfaceDocumentVersion.h"
#include "FEMInterfaceProjectCheck.h"
#include "FEMInterfaceProjectData.h"

#include "ArchiveBytes.h"
#include "OpenProject.h"

#include <cstdint>
#include <cstdlib>

namespace
{
Bytes Store(CFEMInterfaceProjectData& project)
{
    return StoreBytes([&](CArchive& ar) { project.Serialize(ar); });
}

// True when the bytes were read; false when an archive exception refused them.
bool Load(const Bytes& bytes, CFEMInterfaceProjectData& project)
{
    project.m_strVersion = ORX_VERSION_1_4;
    return LoadCause(bytes, [&](CArchive& ar) { project.Serialize(ar); }) == -1;
}

CTime FixedClock()
{
    return CTime(static_cast<time_t>(1700000000));
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFEMInterfaceProjectPropertyData::SetTimeSource(FixedClock);
    const Bytes input(data, data + size);

    CFEMInterfaceProjectData open;
    MakeOpenProject(open);
    open.m_strVersion = ORX_VERSION_1_4;
    const Bytes before = Store(open);
    const DWORD check = open.GetCheckSum();

    if (!Load(input, open))
    {
        open.m_strVersion = ORX_VERSION_1_4;
        if (Store(open) != before || open.GetCheckSum() != check)
            std::abort();
        return 0;
    }
    // A body without segments cannot be written back (the program saves no project
    // without segments).
    if (open.m_nLoadStatus != 0 || open.m_InputData.SegmentList.empty())
        return 0;
    // What was taken over passes the check and builds a model: a condition for each
    // named condition at most, a region for each curve at most.
    if (CFEMInterfaceProjectCheck::Check(open) != CFEMInterfaceProjectCheck::checkSound)
        std::abort();
    open.CreateInputData();
    if (open.m_InputData.BoundCondList.size() > open.m_NamedBoundCondData.size() ||
        open.m_InputData.RegionList.size() > open.m_InputData.CurveList.size())
        std::abort();
    // Only the writer's own output needs to come back byte for byte.
    open.m_strVersion = ORX_VERSION_1_4;
    const Bytes first = Store(open);
    CFEMInterfaceProjectData again;
    if (!Load(first, again) || again.m_nLoadStatus != 0 || again.GetCheckSum() != open.GetCheckSum())
        std::abort();
    again.m_strVersion = ORX_VERSION_1_4;
    if (Store(again) != first)
        std::abort();
    return 0;
}
