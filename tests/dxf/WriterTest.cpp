/*
 * Writes small models with CFEMDXFWriter into a temporary folder and checks the returned status,
 * the bytes written and what is left in the folder. FillModel supplies a mixed model of lines and
 * an arc; its output is compared with a stored drawing, then read back through CFEMDXFReader and,
 * in the native build, through ezdxf. Status 1 stands for a target that could not be written and 2
 * for a model with nothing to write. Where an old file has to survive, known text is put there
 * first, so that damage shows.
 */
#include "DxfTestSupport.h"
#include "FEMDXFReader.h"
#include "FEMDXFWriter.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"
#include "FileException.h"
#include "SaveFaults.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// Two lines and the half circle through (12, 0), (10, 2), (8, 0).
void FillModel(CFEMInputData& model)
{
    // 0.1 and 1/3 have no exact double, so they reveal how many digits the writer keeps. Changing
    // a point also changes the stored drawing and the numbers checked below.
    const double points[][2] = {{0, 0}, {10, 5}, {0.1, 1.0 / 3.0}, {12, 0}, {10, 2}, {8, 0}};
    for (int i = 0; i < 6; ++i)
        model.NodeList.push_back(new CFEMNodeHelper(i + 1, points[i][0], points[i][1]));
    model.SegmentList.push_back(new CFEMSegmentLine(1, model.NodeList[0], model.NodeList[1]));
    model.SegmentList.push_back(new CFEMSegmentLine(2, model.NodeList[1], model.NodeList[2]));
    model.SegmentList.push_back(new CFEMSegmentArc(3, model.NodeList[3], model.NodeList[4], model.NodeList[5]));
}

} // namespace

TEST(DxfWriter, ModelAsReleaseTwelveBytes)
{
    TempFolder folder;
    CFEMInputData model;
    FillModel(model);
    CFEMDXFWriter writer;
    const std::string expected = ReadText(DxfFixture("writer_model.expected.dxf"));
    ASSERT_FALSE(expected.empty());
    for (DXFACADVersion version : {DXFACAD12, DXFACAD14, DXFACAD2000})
    {
        // The enum value becomes part of the name; model0.dxf, read back below, exists only while
        // one of these versions has the value 0.
        const std::string path = folder.File("model" + std::to_string(int(version)) + ".dxf");
        ASSERT_EQ(writer.WriteDXF(path.c_str(), version, &model), 0);
        EXPECT_EQ(ReadText(path), expected) << "version " << int(version);
    }
    // A version outside the three still answers 0 but creates no file.
    EXPECT_EQ(writer.WriteDXF(folder.File("other.dxf").c_str(), static_cast<DXFACADVersion>(7), &model), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.File("other.dxf")));

    const std::vector<std::string> lines = TextLines(expected);
    EXPECT_EQ(lines[88], "0.10000000000000000555");  // line coordinates with 20 significant digits
    EXPECT_EQ(lines[90], "0.33333333333333331483");
    // Header values carry six decimals, unlike the line coordinates: here the smallest and the
    // largest x of the model.
    EXPECT_EQ(lines[24], "0.000000");
    EXPECT_EQ(lines[32], "12.000000");

    // Our own reader takes it back.
    CFEMDXFReader reader;
    ASSERT_EQ(reader.ReadDXF(folder.File("model0.dxf").c_str()), 0);
    EXPECT_DOUBLE_EQ(reader.GetExtMax().x, 12.0);
    ObjectList objects;
    reader.ConvertToGeometryData(&objects);
    ASSERT_EQ(objects.GetCount(), 3);
    EXPECT_DOUBLE_EQ(objects.Line(1)->GetEndPoint().GetX(), 0.1);
    EXPECT_DOUBLE_EQ(objects.Line(1)->GetEndPoint().GetY(), 1.0 / 3.0);
    // DXF stores an arc as centre, radius and angles, so its three points are recomputed on
    // reading and need a tolerance. A middle point at y = 2 rather than -2 proves the upper half
    // was kept.
    EXPECT_NEAR(objects.Arc(2)->GetRadius(), 2.0, 1e-9);
    EXPECT_NEAR(objects.Arc(2)->GetMiddlePoint().GetY(), 2.0, 1e-6);
}

TEST(DxfWriter, SingleLineValues)
{
    TempFolder folder;
    CFEMInputData model;
    model.NodeList = {new CFEMNodeHelper(1, 0, 0), new CFEMNodeHelper(2, 10, 5)};
    model.SegmentList = {new CFEMSegmentLine(1, model.NodeList[0], model.NodeList[1])};
    CFEMDXFWriter writer;
    ASSERT_EQ(writer.WriteDXF(folder.File("line.dxf").c_str(), DXFACAD12, &model), 0);
    const std::vector<std::string> lines = TextLines(ReadText(folder.File("line.dxf")));
    // Extents of 10 by 5 gain a margin of 5 percent per side: 0.5 in x gives -0.5 and 10.5, 0.25
    // in y gives -0.25 and 5.25. The centre is (5, 2.5).
    const std::pair<int, const char*> values[] = {
        {24, "0.000000"}, {26, "0.000000"}, {32, "10.000000"}, {34, "5.000000"}, {40, "-0.500000"}, {42, "-0.250000"},
        {46, "10.500000"}, {48, "5.250000"}, {52, "5.000000"}, {54, "2.500000"},
        {66, "0"}, {68, "0"}, {72, "10"}, {74, "5"}, {80, "EOF"}};
    for (const auto& v : values)
        EXPECT_EQ(lines[size_t(v.first)], v.second) << "line " << v.first;
    EXPECT_EQ(lines.size(), 81u);
}

TEST(DxfWriter, NothingToWriteLeavesTheFileAlone)
{
    TempFolder folder;
    const std::string path = folder.File("old.dxf");
    WriteText(path, "previous drawing");
    CFEMDXFWriter writer;
    CFEMInputData empty;
    EXPECT_EQ(writer.WriteDXF(path.c_str(), DXFACAD12, &empty), 2);
    // Nodes alone do not count as a drawing; without a segment the answer is 2 as well.
    CFEMInputData nodeOnly;
    nodeOnly.NodeList.push_back(new CFEMNodeHelper(1, 1, 1));
    EXPECT_EQ(writer.WriteDXF(path.c_str(), DXFACAD12, &nodeOnly), 2);
    EXPECT_EQ(writer.WriteDXF(path.c_str(), DXFACAD12, static_cast<CFEMInputData*>(nullptr)), 2);
    EXPECT_EQ(ReadText(path), "previous drawing");
    EXPECT_EQ(writer.WriteDXF(folder.File("new.dxf").c_str(), DXFACAD12, &empty), 2);
    EXPECT_FALSE(std::filesystem::exists(folder.File("new.dxf")));
}

TEST(DxfWriter, FailedWriteKeepsTheOldFile)
{
    TempFolder folder;
    CFEMInputData model;
    FillModel(model);
    CFEMDXFWriter writer;
    EXPECT_EQ(writer.WriteDXF(folder.File("no/such/folder/x.dxf").c_str(), DXFACAD12, &model), 1);
    // A successful write replaces the old file and leaves nothing else behind.
    const std::string path = folder.File("kept.dxf");
    WriteText(path, "previous drawing");
    EXPECT_EQ(writer.WriteDXF(path.c_str(), DXFACAD12, &model), 0);
    EXPECT_EQ(ReadText(path), ReadText(DxfFixture("writer_model.expected.dxf")));
    // Comparing the whole folder also catches a temporary file left behind by the save.
    EXPECT_EQ(FolderNames(folder.Path()), std::set<std::string>{"kept.dxf"});
}

TEST(DxfWriter, SaveFaultsKeepTheOldDrawing)
{
    CFEMInputData model;
    FillModel(model);
    RunSaveFaults("kept.dxf", "previous drawing", [&](const std::string& target, SaveFault fault) {
        CFEMDXFWriter writer;
        // No expected status is -1, so a call that never finished cannot pass.
        int result = -1;
        try
        {
            result = writer.WriteDXF(target.c_str(), DXFACAD12, &model);
        }
        catch (CFileException* e)
        {
            // A write error reaches the caller as the framework's exception.
            EXPECT_EQ(e->m_cause, CFileException::diskFull);
            // MFC throws this exception by pointer, and the catcher has to release it, after
            // reading its cause.
            e->Delete();
            result = 1;
        }
        // Stray files or folders must not stop the save; the other faults must make it fail.
        const bool strays = fault == SaveFault::strayFile || fault == SaveFault::strayFolder;
        EXPECT_EQ(result, strays ? 0 : 1);
    });
}

// The independent reader (ezdxf) runs in the native build only.
#if !defined(_WIN32)
TEST(DxfWriter, IndependentReaderReadsWhatWeWrite)
{
    TempFolder folder;
    CFEMInputData model;
    FillModel(model);
    CFEMDXFWriter writer;
    ASSERT_EQ(writer.WriteDXF(folder.File("model.dxf").c_str(), DXFACAD12, &model), 0);
    EXPECT_EQ(ReadBack(folder.File("model.dxf")),
              "VERSION AC1009\nLAYERS 0 Defpoints\nLINE 0 0 0 10 5\nLINE 0 10 5 0.10000000000000001 0.33333333333333331\n"
              "ARC 0 10 0 2 0 180\n");
}
#endif
