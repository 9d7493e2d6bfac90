// The editor's own Release 12 writer: its text and the extents of its objects.
#include "../../dxf/DxfTestSupport.h"
#include "GeometryConverter.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

// Both a null list and an empty one give 2, while a finished write gives 0.
TEST(DxfWriter, EditorObjects)
{
    TempFolder folder;
    CGeometryConverter writer;
    ObjectList objects;
    EXPECT_EQ(writer.WriteDXF(folder.File("none.dxf").c_str(), &objects), 2);
    EXPECT_EQ(writer.WriteDXF(folder.File("none.dxf").c_str(), nullptr), 2);
    // One third has no finite decimal form, so it shows that six places are kept: 0.333333.
    objects.AddTail(new CGeometryLine(1.0 / 3.0, 0, 10, 5));
    ASSERT_EQ(writer.WriteDXF(folder.File("third.dxf").c_str(), &objects), 0);
    EXPECT_EQ(TextLines(ReadText(folder.File("third.dxf")))[66], "0.333333");  // every number with "%f"
    // The same line is changed in place, so the second file differs from the first in the start
    // point alone.
    static_cast<CGeometryLine*>(objects.GetHead())->SetStartPoint(0.0, 0.0);
    ASSERT_EQ(writer.WriteDXF(folder.File("line.dxf").c_str(), &objects), 0);
    std::vector<std::string> lines = TextLines(ReadText(folder.File("line.dxf")));
    EXPECT_EQ(lines[40], "-0.500000");
    EXPECT_EQ(lines[66], "0.000000");
    EXPECT_EQ(lines[72], "10.000000");
    EXPECT_EQ(lines[74], "5.000000");

    // An arc bulging beyond its end points widens the extents.
    objects.AddTail(new CGeometryArc(10, 5, 11, 6, 12, 5));
    ASSERT_EQ(writer.WriteDXF(folder.File("arc.dxf").c_str(), &objects), 0);
    lines = TextLines(ReadText(folder.File("arc.dxf")));
    EXPECT_EQ(lines[32], "12.000000");
    EXPECT_EQ(lines[34], "6.000000");
    EXPECT_EQ(lines[78], "ARC");
    EXPECT_EQ(lines[90], "0.000000");
    EXPECT_EQ(lines[92], "180.000000");

#if !defined(_WIN32)
    // The independent reader reads what we write.
    ObjectList drawn;
    drawn.AddTail(new CGeometryLine(0, 0, 10, 5));
    drawn.AddTail(new CGeometryArc(10, 5, 11, 6, 12, 5));
    ASSERT_EQ(writer.WriteDXF(folder.File("objects.dxf").c_str(), &drawn), 0);
    // The arc was given clockwise, from (10, 5) over the top to (12, 5). It is written
    // counter-clockwise, so it reads back as centre (11, 5), radius 1, from 0 to 180 degrees.
    EXPECT_EQ(ReadBack(folder.File("objects.dxf")),
              "VERSION AC1009\nLAYERS 0 Defpoints\nLINE 0 0 0 10 5\nARC 0 11 5 1 0 180\n");
#endif
}
