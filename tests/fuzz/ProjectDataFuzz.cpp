// Feeds arbitrary bytes to the project document reader. A read may refuse the
// file with an archive exception or a load status, but it must not crash or
// hang; a refused file leaves the open project exactly as it was, and a project
// that was read writes, reads and writes again to the same bytes.

#include "FEMInterfaceDocumentVersion.h"
#include "FEMInterfaceMaterialData.h"
#include "FEMInterfaceProjectData.h"
#include "FEMNodeHelper.h"
#include "FEMSegmentLine.h"
#include "FEMCurve.h"

#include "ArchiveBytes.h"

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

void MakeOpenProject(CFEMInterfaceProjectData& project)
{
    CFEMInputData& model = project.m_InputData;
    CFEMNodeHelper* a = new CFEMNodeHelper(1, 0, 0);
    CFEMNodeHelper* b = new CFEMNodeHelper(2, 1, 0);
    CFEMNodeHelper* c = new CFEMNodeHelper(3, 0, 1);
    model.NodeList = {a, b, c};
    model.SegmentList = {new CFEMSegmentLine(1, a, b), new CFEMSegmentLine(2, b, c), new CFEMSegmentLine(3, c, a)};
    CFEMCurve* curve = new CFEMCurve(nullptr, nullptr, 1);
    for (CFEMSegment* segment : model.SegmentList)
        curve->AddSegment(segment, 0);
    model.CurveList.push_back(curve);
    project.m_MaterialData.push_back(new CFEMInterfaceMaterialData("Oil", 2.2, 1, 0, 1));
    project.m_BoundCondData.push_back(new CFEMInterfaceBoundCondData(1, 1, "A", 1, 1, 0, 0, 0, 1, 0));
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
    // A body whose segments were all dropped reads as complete but cannot be written back
    // (the program saves no project without segments).
    if (open.m_nLoadStatus != 0 || open.m_InputData.SegmentList.empty())
        return 0;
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
