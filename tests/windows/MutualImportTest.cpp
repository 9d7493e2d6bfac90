// Pellwick and Linnet import from each other and both load: Linnet's reader builds Pellwick's
// editor objects, which the framework knows by their class names.
#include "FEMDXFReader.h"
#include "GeometryLine.h"
#include "ObList.h"
#include "RuntimeClass.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

TEST(MutualImport, LinnetBuildsPellwickObjects)
{
    TempFolder folder;
    std::ofstream(folder.File("line.dxf"), std::ios::binary)
        << "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n1\n 20\n2\n 11\n3\n 21\n4\n  0\nENDSEC\n  0\nEOF\n";
    CFEMDXFReader reader;
    ASSERT_EQ(reader.ReadDXF(folder.File("line.dxf").c_str()), 0);
    CObList objects;
    EXPECT_EQ(reader.ConvertToGeometryData(&objects), 0);
    ASSERT_EQ(objects.GetCount(), 1);
    CObject* object = objects.GetHead();
    EXPECT_TRUE(object->IsKindOf(CRuntimeClass::FromName("CGeometryLine")));
    EXPECT_DOUBLE_EQ(static_cast<CGeometryLine*>(object)->GetLength(), std::sqrt(8.0));
    delete object;
}
