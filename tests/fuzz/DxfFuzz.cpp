// Feeds arbitrary bytes to the DXF reader as a drawing file. A read may fail with any of its
// codes, but it must not crash or hang, and a drawing that reads converts both ways into geometry
// within the model's coordinate bound, without pieces of no length, and is written again.

#include "FEMDXFBlockTable.h"
#include "FEMDXFEntity.h"
#include "FEMDXFReader.h"
#include "FEMDXFWriter.h"
#include "FEMInputData.h"
#include "FEMNodeHelper.h"
#include "FEMSegment.h"
#include "GeometryConverter.h"
#include "GeometryObject.h"
#include "ObList.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
std::string Base()
{
    static const std::string base =
        (std::filesystem::temp_directory_path() / ("dxf-fuzz-" + std::to_string(getpid()))).string();
    return base;
}

// What the model takes: coordinates within its bound.
bool Finite(double v)
{
    return CFEMNodeHelper::IsUsableCoordinate(v);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string drawing = Base() + ".dxf";
    std::FILE* file = std::fopen(drawing.c_str(), "wb");
    if (file == nullptr || (size != 0 && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0)
        std::abort();

    CFEMDXFReader reader;
    const int result = reader.ReadDXF(drawing.c_str());
    if (result < 0 || result > 7)
        std::abort();
    if (result != 0)
        return 0;
    // Entities come from an ENTITIES section only.
    if (!reader.GetEntities().empty() && !reader.HasEntitiesSection())
        std::abort();

    CFEMInputData model;
    for (CFEMDXFEntity* entity : reader.GetEntities())
        entity->ConvertToFEM(&model, CFEMDXFPoint());
    for (size_t i = 0; i < model.NodeList.size(); ++i)
        if (model.NodeList[i]->Number != int(i) + 1 || !Finite(model.NodeList[i]->X) || !Finite(model.NodeList[i]->Y))
            std::abort();
    // No segment without length, no more than the expansion allows.
    if (model.SegmentList.size() > static_cast<size_t>(CFEMDXFBlockTable::kExpansionLimit) * 2)
        std::abort();
    for (CFEMSegment* segment : model.SegmentList)
        if (!(segment->GetStartPoint()->GetDistance(segment->GetEndPoint()) > 0.0) &&
            segment->GetType() != 2)
            std::abort();

    CObList objects;
    reader.ConvertToGeometryData(&objects);
    POSITION pos = objects.GetHeadPosition();
    while (pos != nullptr)
    {
        CGeometryObject* object = static_cast<CGeometryObject*>(objects.GetNext(pos));
        const CGeometryRect e = object->GetExtent();
        if (!Finite(e.GetLeft()) || !Finite(e.GetRight()) || !Finite(e.GetBottom()) || !Finite(e.GetTop()))
            std::abort();
        if (!(e.GetRight() - e.GetLeft() > 0.0) && !(e.GetTop() - e.GetBottom() > 0.0))
            std::abort();
    }
    CFEMDXFWriter writer;
    CGeometryConverter converter;
    const std::string written = Base() + "-out.dxf";
    if (writer.WriteDXF(written.c_str(), DXFACAD12, &model) == 1 || converter.WriteDXF(written.c_str(), &objects) == 1)
        std::abort();
    pos = objects.GetHeadPosition();
    while (pos != nullptr)
        delete objects.GetNext(pos);
    return 0;
}
