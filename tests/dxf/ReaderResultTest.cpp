/*
 * Pins down the number ReadDXF returns for sound and damaged drawings: 0 for success, 1 to 6 for a
 * failure in HEADER, CLASSES, TABLES, BLOCKS, ENTITIES or OBJECTS, and 7 when the file cannot be
 * opened or its top level fails, as without EOF. Drawings are put together from Section, Repeat
 * and the ready-made strings, and Read takes the text through a temporary file. Further tests use
 * one reader for several files, to check what a new read discards and what a conversion leaves
 * alone.
 */
#include "DxfTestSupport.h"
#include "FEMDXFBlockTable.h"
#include "FEMDXFReader.h"
#include "FEMGeometryAnalyserData.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
std::string Section(const char* name, const std::string& body)
{
    return Pairs({{"  0", "SECTION"}, {"  2", name}}) + body + Pairs({{"  0", "ENDSEC"}});
}

// Gives count pairs, two text lines each, so 50001 is one pair more than a reading loop accepts.
std::string Repeat(const char* code, const char* value, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::string(code) + "\n" + value + "\n";
    return text;
}

// Constants in one source file are initialised from top to bottom, so kLine has to stay above
// kGoodEntities, which is built from it.
const std::string kEof = Pairs({{"  0", "EOF"}});
const std::string kLine = Pairs({{"  0", "LINE"}, {" 10", "0"}, {" 20", "0"}, {" 11", "1"}, {" 21", "1"}});
const std::string kGoodEntities = Section("ENTITIES", kLine);
// A section cut off in the middle of its pairs: the stream ends inside it.
std::string Broken(const char* name)
{
    // The pairs mix a header variable, a block name and a coordinate, so one body serves HEADER,
    // BLOCKS and ENTITIES alike.
    return Pairs({{"  0", "SECTION"}, {"  2", name}}) + Pairs({{"  9", "$ACADVER"}, {"  0", "BLOCK"}, {"  2", "X"}, {" 10", "1"}});
}
const std::string kBadEntities = Section("ENTITIES", Pairs({{"  0", "LINE"}, {" 10", "zero"}}));
const std::string kLongObjects = Section("OBJECTS", Repeat("  5", "1", 50001));

// Each call uses a new folder and a new reader, so no state passes from one case to the next. The
// file is compared byte for byte afterwards, which also covers the CR LF text. entityCount is set
// after a failed read too, since a failed section keeps its entities.
int Read(const std::string& text, int* entityCount = nullptr)
{
    TempFolder folder;
    const std::string path = folder.File("drawing.dxf");
    WriteText(path, text);
    CFEMDXFReader reader;
    const int result = reader.ReadDXF(path.c_str());
    EXPECT_EQ(ReadText(path), text) << "reading changed the file";
    if (entityCount != nullptr)
        *entityCount = int(reader.GetEntities().size());
    return result;
}
} // namespace

TEST(DxfReader, ResultOfEachFailingSection)
{
    struct Case
    {
        const char* what;
        std::string text;
        int result;
    };
    // When several sections fail, one result wins: an oversized BLOCKS (4) with bad entities gives
    // 5, and an oversized OBJECTS (6) with the same entities gives 6. The last line end may be
    // missing after EOF, but a drawing that stops at ENDSEC without one gives 5 and not the 7 of a
    // missing EOF.
    const Case cases[] = {
        {"clean", Section("HEADER", "") + Section("TABLES", "") + kGoodEntities + kEof, 0},
        {"no header, no entities", Section("TABLES", "") + kEof, 0},
        {"header cut off", Broken("HEADER"), 1},
        {"classes at the limit", Section("CLASSES", Repeat("  1", "x", 50001)) + kEof, 2},
        {"tables at the limit", Section("TABLES", Repeat("  1", "x", 50001)) + kEof, 3},
        {"tables just inside", Section("TABLES", Repeat("  1", "x", 50000)) + kEof, 0},
        {"blocks cut off", Broken("BLOCKS"), 4},
        {"entity with a bad number", kBadEntities + kEof, 5},
        {"entities before blocks", Section("BLOCKS", Repeat("999", "x", 50001)) + kBadEntities + kEof, 5},
        {"entities cut off", Broken("ENTITIES"), 5},
        {"objects at the limit", kLongObjects + kEof, 6},
        {"objects beats entities", kLongObjects + kBadEntities + kEof, 6},
        {"no EOF", kGoodEntities, 7},
        {"EOF without a line end", kGoodEntities + "  0\nEOF", 0},
        {"ENDSEC without a line end", Pairs({{"  0", "SECTION"}, {"  2", "ENTITIES"}}) + kLine + "  0\nENDSEC", 5},
        {"blank after a group code", Section("ENTITIES", "  0 \nLINE\n 10\n1\n") + kEof, 5},
        // No section: the line lies outside every section, which is damage.
        {"keyword with a trailing blank",
         Pairs({{"  0", "SECTION "}, {"  2", "ENTITIES"}, {"  0", "LINE"}, {" 10", "zero"}, {"  0", "ENDSEC"}}) + kEof, 5},
        {"a keyword with a trailing blank read over",
         Pairs({{"  0", "SECTION "}, {"  2", "THUMBNAILIMAGE"}, {" 90", "1"}, {"  0", "ENDSEC"}}) + kEof, 0},
        {"unknown section read over", Section("THUMBNAILIMAGE", Repeat(" 90", "1", 10)) + kGoodEntities + kEof, 0},
        {"CR LF line ends", "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE\r\n 10\r\n1\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n", 0},
        {"garbage", "\x01\x02 not a drawing \xff\n\n\n", 7},
        {"empty file", "", 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.text), c.result) << c.what;
}

TEST(DxfReader, MissingFileOrEmptyPath)
{
    CFEMDXFReader reader;
    EXPECT_EQ(reader.ReadDXF(""), 7);
    TempFolder folder;
    EXPECT_EQ(reader.ReadDXF(folder.File("absent.dxf").c_str()), 7);
    EXPECT_TRUE(reader.GetEntities().empty());
}

TEST(DxfReader, EveryLoopFailsOnItsFiftyThousandAndSecondPair)
{
    // n pairs inside a loop before the pair that ends it: 50,000 read, 50,001 fail.
    struct Loop
    {
        const char* what;
        std::function<std::string(int)> text;
        int failure;
    };
    const Loop loops[] = {
        {"top level", [](int n) { return Repeat("999", "comment", n) + kEof; }, 7},
        {"header", [](int n) { return Section("HEADER", Repeat("  9", "$NOTHING", n)) + kEof; }, 1},
        {"blocks section", [](int n) { return Section("BLOCKS", Repeat("999", "x", n)) + kEof; }, 4},
        {"block", [](int n) {
             // The name pair is the first that the block's own loop reads, so n - 1 fillers follow
             // it to make n; the BLOCK pair before it belongs to the section's loop.
             return Section("BLOCKS", Pairs({{"  0", "BLOCK"}, {"  2", "B"}}) + Repeat("  1", "x", n - 1) +
                                          Pairs({{"  0", "ENDBLK"}})) + kEof;
         }, 4},
        {"entities section", [](int n) {
             // TEXT is read over, so its pair and the fillers are counted by the section's loop: 1
             // + (n - 1) = n. In the entity case below, LINE has a loop of its own, which begins
             // after the LINE pair and gets all n fillers.
             return Section("ENTITIES", Pairs({{"  0", "TEXT"}}) + Repeat("  1", "x", n - 1)) + kEof;
         }, 5},
        {"entity", [](int n) { return Section("ENTITIES", Pairs({{"  0", "LINE"}}) + Repeat("  8", "0", n)) + kEof; }, 5},
        {"polyline", [](int n) {
             return Section("ENTITIES", Pairs({{"  0", "POLYLINE"}}) + Repeat("  8", "0", n) +
                                            Pairs({{"  0", "SEQEND"}})) + kEof;
         }, 5},
    };
    for (const Loop& loop : loops)
    {
        EXPECT_EQ(Read(loop.text(50000)), 0) << loop.what;
        EXPECT_EQ(Read(loop.text(50001)), loop.failure) << loop.what;
    }
}

TEST(DxfReader, FailedSectionKeepsWhatItRead)
{
    int count = 0;
    // The CIRCLE is already in the list when its radius turns out not to be a number, so the count
    // is 3 and not 2.
    EXPECT_EQ(Read(Section("ENTITIES", kLine + kLine + Pairs({{"  0", "CIRCLE"}, {" 40", "bad"}})) + kEof, &count), 5);
    EXPECT_EQ(count, 3);  // including the entity whose read failed
    EXPECT_EQ(Read(kGoodEntities + kGoodEntities + kEof, &count), 0);
    EXPECT_EQ(count, 2);  // two ENTITIES sections append
}

TEST(DxfReader, SecondReadForgetsTheFirst)
{
    TempFolder folder;
    WriteText(folder.File("a.dxf"), Section("ENTITIES", kLine + kLine + kLine) + kEof);
    WriteText(folder.File("b.dxf"), kGoodEntities + kEof);
    // One reader for both files, unlike Read, since the point is what the second ReadDXF clears: 3
    // entities become 1, not 4.
    CFEMDXFReader reader;
    ASSERT_EQ(reader.ReadDXF(folder.File("a.dxf").c_str()), 0);
    EXPECT_EQ(reader.GetEntities().size(), 3u);
    ASSERT_EQ(reader.ReadDXF(folder.File("b.dxf").c_str()), 0);
    EXPECT_EQ(reader.GetEntities().size(), 1u);
    ObjectList objects;
    EXPECT_EQ(reader.ConvertToGeometryData(&objects), 0);
    EXPECT_EQ(reader.ConvertToGeometryData(&objects), 0);  // conversions leave the entities alone
    // One line per conversion: the second call appends to the list and does not replace its
    // contents.
    EXPECT_EQ(objects.GetCount(), 2);
}

TEST(DxfReader, BlockReferencesWithinLimits)
{
    // B0 holds a line; B(k) holds ten references to B(k-1): B5 expands into the 100,000 lines the
    // expansion allows, B6 (a file of about 2 kB) into a million, which is refused as the blocks' failure.
    std::string blocks = Pairs({{"  0", "BLOCK"}, {"  2", "B0"}}) + kLine + Pairs({{"  0", "ENDBLK"}});
    // Each round adds one block on top of the last, so B(k) stands for 10^k lines: B5 for 100,000,
    // B6 for 1,000,000. The B drawings are only read here, not converted, so the limit has to be
    // applied while reading.
    for (int k = 1; k <= 7; ++k)
    {
        blocks += Pairs({{"  0", "BLOCK"}}) + "  2\nB" + std::to_string(k) + "\n";
        for (int i = 0; i < 10; ++i)
            blocks += "  0\nINSERT\n  2\nB" + std::to_string(k - 1) + "\n";
        blocks += Pairs({{"  0", "ENDBLK"}});
        if (k == 5)
        {
            static_assert(CFEMDXFBlockTable::kExpansionLimit == 100000, "B5 is at the limit");
            const std::string upToFive = Section("BLOCKS", blocks);
            int entities = 0;
            // The reference stays one entity in the list, although the limit counts the lines
            // behind it.
            EXPECT_EQ(Read(upToFive + Section("ENTITIES", "  0\nINSERT\n  2\nB5\n") + kEof, &entities), 0);
            EXPECT_EQ(entities, 1);
            EXPECT_EQ(Read(upToFive + Section("ENTITIES", "  0\nINSERT\n  2\nB5\n  0\nINSERT\n  2\nB5\n") + kEof), 4);
            // Lines of their own next to the reference count too; the entities' failure stays theirs.
            EXPECT_EQ(Read(upToFive + Section("ENTITIES", "  0\nINSERT\n  2\nB5\n" + kLine) + kEof), 5);
        }
        if (k == 6)
        {
            EXPECT_LT(blocks.size(), 2400u);
            EXPECT_EQ(Read(Section("BLOCKS", blocks) + Section("ENTITIES", "  0\nINSERT\n  2\nB6\n") + kEof), 4);
        }
    }
    // There is no ENTITIES section here: the blocks are counted even when nothing outside them
    // refers to them.
    EXPECT_EQ(Read(Section("BLOCKS", blocks) + kEof), 4);  // B7 would expand into ten million

    // A chain of references: 32 levels are converted, a 33rd fails.
    std::string chain = Pairs({{"  0", "BLOCK"}, {"  2", "C0"}}) + kLine + Pairs({{"  0", "ENDBLK"}});
    // C0 holds the line and C(k) one reference to C(k-1), up to C32. A reference to C31 passes
    // through 32 blocks, C31 down to C0; one to C32 passes through 33.
    for (int k = 1; k <= CFEMDXFBlockTable::kDepthLimit; ++k)
        chain += "  0\nBLOCK\n  2\nC" + std::to_string(k) + "\n  0\nINSERT\n  2\nC" + std::to_string(k - 1) +
                 "\n  0\nENDBLK\n";
    const std::string deepest = "  0\nINSERT\n  2\nC" + std::to_string(CFEMDXFBlockTable::kDepthLimit - 1) + "\n";
    const std::string tooDeep = "  0\nINSERT\n  2\nC" + std::to_string(CFEMDXFBlockTable::kDepthLimit) + "\n";
    TempFolder folder;
    WriteText(folder.File("chain.dxf"), Section("BLOCKS", chain) + Section("ENTITIES", deepest) + kEof);
    CFEMDXFReader reader;
    ASSERT_EQ(reader.ReadDXF(folder.File("chain.dxf").c_str()), 0);
    ObjectList objects;
    reader.ConvertToGeometryData(&objects);
    EXPECT_EQ(objects.GetCount(), 1);
    // The same blocks were accepted above, so it is the reference in ENTITIES that goes too deep,
    // and the result is the entities' 5.
    EXPECT_EQ(Read(Section("BLOCKS", chain) + Section("ENTITIES", tooDeep) + kEof), 5);
}

// Coordinates and radii beyond the model's bound are refused where they are read: in the
// entities with the entities' result, in a block with the blocks' result.
TEST(DxfReader, CoordinatesBeyondTheModelsBoundAreRefused)
{
    // The bound is 1e50, as the last case shows by reading both -1e50 and 1e50 with result 0; 2e50
    // is over it.
    const std::string big = "2e50";
    struct Case
    {
        const char* what;
        std::string text;
        int result;
    };
    const Case cases[] = {
        {"line end", Section("ENTITIES", Pairs({{"  0", "LINE"}, {" 10", "0"}, {" 20", "0"}, {" 11", big.c_str()}, {" 21", "1"}})) + kEof, 5},
        {"circle radius", Section("ENTITIES", Pairs({{"  0", "CIRCLE"}, {" 10", "0"}, {" 20", "0"}, {" 40", big.c_str()}})) + kEof, 5},
        {"arc centre", Section("ENTITIES", Pairs({{"  0", "ARC"}, {" 10", "0"}, {" 20", "-2e50"}, {" 40", "1"}})) + kEof, 5},
        {"polyline vertex", Section("ENTITIES", Pairs({{"  0", "LWPOLYLINE"}, {" 10", "0"}, {" 20", "0"}, {" 10", big.c_str()}, {" 20", "0"}})) + kEof, 5},
        {"insertion point", Section("BLOCKS", Pairs({{"  0", "BLOCK"}, {"  2", "B"}}) + kLine + Pairs({{"  0", "ENDBLK"}})) +
                                Section("ENTITIES", Pairs({{"  0", "INSERT"}, {"  2", "B"}, {" 10", big.c_str()}})) + kEof, 5},
        {"line in a block", Section("BLOCKS", Pairs({{"  0", "BLOCK"}, {"  2", "B"}, {"  0", "LINE"}, {" 10", "0"}, {" 20", big.c_str()},
                                                     {" 11", "1"}, {" 21", "1"}, {"  0", "ENDBLK"}})) + kEof, 4},
        {"at the bound", Section("ENTITIES", Pairs({{"  0", "LINE"}, {" 10", "-1e50"}, {" 20", "0"}, {" 11", "1e50"}, {" 21", "1"}})) + kEof, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.text), c.result) << c.what;
}

// An ENTITIES section whose start or end mark was lost or swapped is damage, not a
// complete drawing with fewer entities.
TEST(DxfReader, EntitiesWithoutTheirMarksAreDamaged)
{
    const std::string start = Pairs({{"  0", "SECTION"}, {"  2", "ENTITIES"}});
    const std::string end = Pairs({{"  0", "ENDSEC"}});
    const std::string objects = Section("OBJECTS", Pairs({{"  5", "1"}}));
    // The sound case is the pattern, and the others lose or swap marks around the same LINE. A
    // LINE outside a section is damage, and a new SECTION or EOF does not stand in for a lost
    // ENDSEC, so they give 5.
    const struct
    {
        const char* what;
        std::string text;
        int result;
    } cases[] = {
        {"sound", start + kLine + end + objects + kEof, 0},
        {"ENDSEC lost before EOF", start + kLine + kEof, 5},
        {"ENDSEC lost before the next section", start + kLine + objects + kEof, 5},
        {"ENDSEC lost before a second ENTITIES", start + kLine + kGoodEntities + kEof, 5},
        {"SECTION lost", Pairs({{"  2", "ENTITIES"}}) + kLine + end + kEof, 5},
        {"SECTION and ENTITIES swapped", Pairs({{"  2", "ENTITIES"}, {"  0", "SECTION"}}) + kLine + end + kEof, 5},
        {"SECTION and ENDSEC swapped", end + Pairs({{"  2", "ENTITIES"}}) + kLine + start + kEof, 5},
        {"a section read over, then the entities", Section("THUMBNAILIMAGE", Repeat(" 90", "1", 3)) + kLine + kEof,
         5},
    };
    for (const auto& c : cases)
    {
        int entities = -1;
        EXPECT_EQ(Read(c.text, &entities), c.result) << c.what;
    }
}

// A drawing without an ENTITIES section reads, holds nothing, and says so.
TEST(DxfReader, MissingEntitiesSectionIsKnown)
{
    TempFolder folder;
    WriteText(folder.File("none.dxf"), Section("HEADER", "") + Section("TABLES", "") + kEof);
    WriteText(folder.File("empty.dxf"), Section("ENTITIES", "") + kEof);
    CFEMDXFReader reader;
    // Both drawings give 0 and an empty list, so HasEntitiesSection is what tells a lost section
    // from an empty one.
    ASSERT_EQ(reader.ReadDXF(folder.File("none.dxf").c_str()), 0);
    EXPECT_FALSE(reader.HasEntitiesSection());
    EXPECT_TRUE(reader.GetEntities().empty());
    ASSERT_EQ(reader.ReadDXF(folder.File("empty.dxf").c_str()), 0);
    EXPECT_TRUE(reader.HasEntitiesSection());
    ASSERT_EQ(reader.ReadDXF(DxfFixture("entities_r12.dxf").c_str()), 0);
    EXPECT_TRUE(reader.HasEntitiesSection());
}

TEST(DxfReader, ConvertToSoltraneDataRunsTheAnalysis)
{
    TempFolder folder;
    // A closed 2 by 2 square: its four lines join into one curve, and the curve encloses one
    // region.
    WriteText(folder.File("square.dxf"),
              Section("ENTITIES", Pairs({{"  0", "LWPOLYLINE"}, {" 70", "1"}, {" 10", "0"}, {" 20", "0"}, {" 10", "2"},
                                         {" 20", "0"}, {" 10", "2"}, {" 20", "2"}, {" 10", "0"}, {" 20", "2"}})) + kEof);
    CFEMDXFReader reader;
    ASSERT_EQ(reader.ReadDXF(folder.File("square.dxf").c_str()), 0);
    CFEMInputData model;
    CFEMGeometryAnalyserData settings;
    EXPECT_EQ(reader.ConvertToSoltraneData(&model, &settings), 0);
    EXPECT_EQ(model.CurveList.size(), 1u);
    EXPECT_EQ(model.RegionList.size(), 1u);
    // A null model is answered with -1, outside the 0 to 7 that ReadDXF returns in these tests.
    EXPECT_EQ(reader.ConvertToSoltraneData(nullptr, &settings), -1);
}
