/*
 * Checks that a task's results can be written to a C file or a stream and read back into another
 * task on the same mesh without changing a bit. The block holds three counts followed by four
 * flagged sections: element table, map, solution and field; a section's data follows its flag when
 * the task has it. The tests compute sizes and offsets from this layout independently of the task.
 * Truncated or damaged blocks must return 4 and leave the loading task without results, even if it
 * held some before.
 */
#include "MSPlaneTestMesh.h"

#include "FEMBoundCondition1ord.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace
{
typedef std::vector<unsigned char> Bytes;

// A small wire in air (two regions) on a disc of three rings.
struct WireModel
{
    MSMesh mesh;
    CFEMRegion* wire;
    CFEMRegion* air;
    WireModel()
    {
        wire = mesh.AddRegion(1.0, 1e6);
        air = mesh.AddRegion(1.0, 0.0);
        auto pieces = BuildDisc(mesh, 1.0, 3, [&](double r) { return r < 0.5 ? wire : air; });
        // One condition object serves the six pieces of the outline. The first is attached with
        // AddBoundary and the others with AddBoundaryShared.
        CFEMBoundCondition* ground = new CFEMBoundCondition1ord(1, 0.0);
        mesh.AddBoundary(pieces[0], ground);
        for (int s = 1; s < 6; ++s)
            mesh.AddBoundaryShared(pieces[s], ground);
    }
};

Bytes SaveToFile(CFEMTaskMS& task, const std::string& path, int* result)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns one.
    EXPECT_NE(f, nullptr);
    *result = task.SaveResults(f);
    std::fclose(f);
    f = std::fopen(path.c_str(), "rb");
    Bytes bytes;
    // An int, not a char, so that a byte 0xFF in the block is not mistaken for EOF.
    int c;
    while ((c = std::fgetc(f)) != EOF)
        bytes.push_back(static_cast<unsigned char>(c));
    std::fclose(f);
    return bytes;
}

// Writes the bytes to a file and loads from its start. If after is given, it receives the file
// position left by the load, which shows how much was consumed; an empty vector gives an empty
// file.
int LoadFromBytes(CFEMTaskMS& task, const std::string& path, const Bytes& bytes, long* after = nullptr)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    f = std::fopen(path.c_str(), "rb");
    int result = task.LoadResults(f);
    if (after)
        *after = std::ftell(f);
    std::fclose(f);
    return result;
}

// Stores the value with its lowest byte first, so 258 becomes 02 01 00 00. Going through uint32_t
// keeps the shifts well defined for negative values. The four bytes must already exist.
void PutInt(Bytes& bytes, size_t offset, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<unsigned char>(static_cast<uint32_t>(value) >> (8 * i));
}

int32_t GetInt(const Bytes& bytes, size_t offset)
{
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
    return static_cast<int32_t>(u);
}

const double kPoints[][2] = {{0.1, 0.05}, {-0.3, 0.2}, {0.6, -0.55}, {0.0, 0.5}, {0.9, 0.1}};

// The task holds no results.
void ExpectEmpty(CFEMTaskMS& task)
{
    // An empty block takes 28 bytes, 12 for the counts and 16 for the flags, and GetResultsSize
    // reports 40 more than the block.
    EXPECT_EQ(task.GetResultsSize(), 68);
    double value = 5.0;
    for (int kind = 0; kind < 7; ++kind)
        EXPECT_EQ(task.GetValue(kind, 0.1, 0.05, value), 0);
    EXPECT_EQ(value, 5.0);
}
} // namespace

TEST(MSPlaneResults, RoundTripIsBitForBit)
{
    TempFolder folder;
    WireModel model;
    auto task = model.mesh.MakeTask();
    SolveTask(*task);
    int result = -1;
    Bytes saved = SaveToFile(*task, folder.File("block.bin"), &result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(static_cast<int>(saved.size()) + 40, task->GetResultsSize());

    // Independent size: counts, four flags and the sections with six arrays per region.
    const int n = task->m_UnknownCount, R = 2, E = static_cast<int>(model.mesh.elements.size());
    size_t field = 4 * R;
    // Per region: a local number for each unknown, the order list with one entry per local
    // unknown, and six arrays of doubles. Those arrays have one slot more than the region's count
    // because their indices start at one.
    for (int r = 0; r < R; ++r)
        field += 4 * n + 4 * task->m_RegionCounts[r] + 6 * 8 * (task->m_RegionCounts[r] + 1);
    // Three counts, four flags, six 4-byte entries per element, then the map with 4 and the
    // solution with 8 bytes per unknown.
    EXPECT_EQ(saved.size(), 12 + 16 + 24 * E + 4 * n + 8 * n + field);

    auto loaded = model.mesh.MakeTask();
    long after = 0;
    Bytes extended = saved;
    extended.push_back(0xAB);  // whatever follows the block stays unread
    ASSERT_EQ(LoadFromBytes(*loaded, folder.File("in.bin"), extended, &after), 0);
    EXPECT_EQ(after, static_cast<long>(saved.size()));
    // Saving the loaded task again compares its whole stored state at once, without naming the
    // members.
    Bytes again = SaveToFile(*loaded, folder.File("again.bin"), &result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(again, saved);

    for (const auto& p : kPoints)
        for (int kind = 0; kind < 7; ++kind)
        {
            double expected = 0, value = 0;
            ASSERT_EQ(task->GetValue(kind, p[0], p[1], expected), 1);
            ASSERT_EQ(loaded->GetValue(kind, p[0], p[1], value), 1);
            // Exact comparison is intended: the loaded doubles have the same bits and go through
            // the same evaluation.
            EXPECT_EQ(value, expected) << kind;
        }

    // The stream forms write and read the same bytes.
    std::ostringstream out(std::ios::binary);
    ASSERT_EQ(task->SaveResults(out), 0);
    std::string text = out.str();
    EXPECT_EQ(Bytes(text.begin(), text.end()), saved);
    auto streamed = model.mesh.MakeTask();
    std::istringstream in(text, std::ios::binary);
    ASSERT_EQ(streamed->LoadResults(in), 0);
    double a = 0, b = 0;
    ASSERT_EQ(streamed->GetValue(3, 0.1, 0.05, a), 1);
    ASSERT_EQ(task->GetValue(3, 0.1, 0.05, b), 1);
    EXPECT_EQ(a, b);
}

TEST(MSPlaneResults, BlockHoldsWhatTheStateHas)
{
    TempFolder folder;
    WireModel model;
    auto task = model.mesh.MakeTask();
    const int E = static_cast<int>(model.mesh.elements.size());
    int result = -1;

    // Constructed: counts and four zero flags.
    Bytes bytes = SaveToFile(*task, folder.File("a.bin"), &result);
    ASSERT_EQ(result, 0);
    ASSERT_EQ(bytes.size(), 28u);
    EXPECT_EQ(GetInt(bytes, 4), 2);

    // Assembled: table and map, no solution, no field.
    task->MakeGlobalS();
    const int n = task->m_UnknownCount;
    bytes = SaveToFile(*task, folder.File("b.bin"), &result);
    ASSERT_EQ(bytes.size(), static_cast<size_t>(28 + 24 * E + 4 * n));
    EXPECT_EQ(task->GetResultsSize(), static_cast<int>(bytes.size()) + 40);
    // The block ends with the flags of the solution and the field, both zero, since no data
    // follows a cleared flag.
    EXPECT_EQ(GetInt(bytes, bytes.size() - 8), 0);
    EXPECT_EQ(GetInt(bytes, bytes.size() - 4), 0);
    auto loaded = model.mesh.MakeTask();
    ASSERT_EQ(LoadFromBytes(*loaded, folder.File("b.bin"), bytes), 0);
    double value = 0;
    EXPECT_EQ(loaded->GetValue(0, 0.1, 0.05, value), 0);
    EXPECT_EQ(loaded->m_ElementCount, E);

    // Solved: the solution follows, still no field.
    task->Solve(1, 1e-12, 1000);
    bytes = SaveToFile(*task, folder.File("c.bin"), &result);
    // The 12 bytes per unknown are 4 for the map and 8 for the solution.
    ASSERT_EQ(bytes.size(), static_cast<size_t>(28 + 24 * E + 12 * n));
    EXPECT_EQ(task->GetResultsSize(), static_cast<int>(bytes.size()) + 40);
    // Loads into a task that already took the previous block, so the new contents must replace the
    // old ones.
    ASSERT_EQ(LoadFromBytes(*loaded, folder.File("c.bin"), bytes), 0);
    EXPECT_EQ(loaded->GetValue(0, 0.1, 0.05, value), 1);
    EXPECT_EQ(loaded->GetValue(1, 0.1, 0.05, value), 0);
}

TEST(MSPlaneResults, EveryTruncationReturnsFourAndLeavesNoResults)
{
    TempFolder folder;
    WireModel model;
    auto task = model.mesh.MakeTask();
    SolveTask(*task);
    int result = -1;
    Bytes saved = SaveToFile(*task, folder.File("block.bin"), &result);
    ASSERT_EQ(result, 0);

    auto loaded = model.mesh.MakeTask();
    // The receiving task gets results of its own first, so the first failed load also shows that
    // earlier results are dropped.
    SolveTask(*loaded);
    // Every length through the stream form, a spread of lengths through a file.
    for (size_t length = 0; length < saved.size(); ++length)
    {
        std::istringstream in(std::string(saved.begin(), saved.begin() + length), std::ios::binary);
        ASSERT_EQ(loaded->LoadResults(in), 4) << length;
        ExpectEmpty(*loaded);
    }
    // The step is larger than a thirteenth of the size, which limits the loop to at most 13 files.
    // It may skip the length that lacks just one byte, so that one is tried separately below.
    for (size_t length = 0; length < saved.size(); length += 1 + saved.size() / 13)
    {
        Bytes cut(saved.begin(), saved.begin() + length);
        ASSERT_EQ(LoadFromBytes(*loaded, folder.File("cut.bin"), cut), 4) << length;
        ExpectEmpty(*loaded);
    }
    Bytes cut(saved.begin(), saved.end() - 1);
    EXPECT_EQ(LoadFromBytes(*loaded, folder.File("cut.bin"), cut), 4);
    ExpectEmpty(*loaded);
}

TEST(MSPlaneResults, DamagedCountsAndIndicesReturnFour)
{
    TempFolder folder;
    WireModel model;
    auto task = model.mesh.MakeTask();
    SolveTask(*task);
    int result = -1;
    const Bytes saved = SaveToFile(*task, folder.File("block.bin"), &result);
    ASSERT_EQ(result, 0);
    const int n = task->m_UnknownCount;
    const int R = 2;
    const int E = static_cast<int>(model.mesh.elements.size());
    // Offsets of the sections' data. The table starts after 12 bytes of counts and its own flag;
    // each of the next three sections adds 4 for the flag in front of it. Within the field section
    // no flags occur, so the local numbers directly follow the region counts.
    const size_t table = 16;
    const size_t map = table + 24 * E + 4;
    const size_t solution = map + 4 * n + 4;
    const size_t counts = solution + 8 * n + 4;
    const size_t local = counts + 4 * R;
    const size_t order = local + 4 * n;
    const int m0 = task->m_RegionCounts[0];

    struct Damage
    {
        const char* what;
        size_t offset;
        int32_t value;
    };
    // Several entries sit right at the edge of the allowed range. Table entries are numbered from
    // one, so 0 and n + 1 are refused; map entries start at zero, so -1 and n are. For the first
    // region, m0 + 1 is the first local number that is too large.
    const Damage damages[] = {
        {"no unknowns", 0, 0},
        {"more unknowns than the block holds", 0, n + 1000000},
        {"another region count", 4, R + 1},
        {"another element count", 8, E - 1},
        {"negative element count", 8, -E},
        {"table flag 2", 12, 2},
        {"table entry beyond the unknowns", table, n + 1},
        {"table entry 0", table + 8, 0},
        {"map entry beyond the unknowns", map, n},
        {"negative map entry", map + 4, -1},
        {"solution flag -1", solution - 4, -1},
        {"region count beyond the unknowns", counts, n + 1},
        {"negative region count", counts + 4, -3},
        {"local number beyond the region", local, m0 + 1},
        {"order entry 0", order, 0},
    };
    auto loaded = model.mesh.MakeTask();
    for (const Damage& d : damages)
    {
        // A fresh copy for each case, so a block carries one damaged integer and a refusal can be
        // traced to it.
        Bytes bytes = saved;
        PutInt(bytes, d.offset, d.value);
        EXPECT_EQ(LoadFromBytes(*loaded, folder.File("bad.bin"), bytes), 4) << d.what;
        ExpectEmpty(*loaded);
    }
    // A null handle is refused.
    EXPECT_EQ(loaded->LoadResults(static_cast<std::FILE*>(nullptr)), 4);
    EXPECT_EQ(loaded->SaveResults(static_cast<std::FILE*>(nullptr)), 4);
}

TEST(MSPlaneResults, FailedWriteReturnsFour)
{
    TempFolder folder;
    WireModel model;
    auto task = model.mesh.MakeTask();
    SolveTask(*task);
    // A handle opened for reading takes no bytes.
    { std::FILE* f = std::fopen(folder.File("r.bin").c_str(), "wb"); std::fclose(f); }
    // The file was created empty just above, because opening with "rb" needs an existing file.
    std::FILE* f = std::fopen(folder.File("r.bin").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(task->SaveResults(f), 4);
    std::fclose(f);
    std::ostringstream failed;
    // With badbit set, the stream rejects output before any byte is written, so SaveResults has to
    // notice the stream's state.
    failed.setstate(std::ios::badbit);
    EXPECT_EQ(task->SaveResults(failed), 4);
}
