/*
 * Checks how CFEMTaskESPlane2 writes its results to a block of bytes and reads them back, through
 * streams and through file handles. The block starts with the counts of unknowns, regions and
 * elements; then come the element table, the unknown map, the solution and the field, each behind
 * a flag that tells whether it is present. The tests save a task in each state, load the bytes
 * into a second task on the same mesh and compare. Others cut or alter the bytes and expect code 4
 * and a task without results.
 */
#include "FEMTaskESPlane2.h"

#include "TaskTestMesh.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <string>

namespace
{
std::unique_ptr<CFEMTaskESPlane2> MakeTask(TaskTestMesh& mesh)
{
    return std::unique_ptr<CFEMTaskESPlane2>(new CFEMTaskESPlane2(
        &mesh.nodes, &mesh.elements, &mesh.curves, &mesh.regions, &mesh.boundaries, &mesh.units));
}

// The interface x = 0.6 lies on a grid line, as cells are 0.2 wide. Two regions with different
// permittivity and charge make the field section hold two unequal parts.
struct Model
{
    Model()
        : mesh(5, 3, 0, 0, 1, 0.6, [](double x, double) { return x < 0.6 ? 1 : 2; }, 2,
               [](int r) { return r == 1 ? 1.0 : 2.0; }, [](int r) { return r == 1 ? 1e-11 : 0.0; })
    {
        mesh.AddSides(nullptr, mesh.Value(2.0), nullptr, mesh.Value(-1.0));
    }
    TaskTestMesh mesh;
};

// A failed save is recorded but does not stop the test, so the caller then goes on with whatever
// bytes were written.
std::string Save(CFEMTaskESPlane2& task)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_EQ(task.SaveResults(out), 0);
    return out.str();
}

int Load(CFEMTaskESPlane2& task, const std::string& bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    return task.LoadResults(in);
}

// Reads the lowest byte first in the block, whatever the host's byte order: the bytes 01 02 00 00
// give 2 * 256 + 1 = 513.
int32_t IntAt(const std::string& bytes, size_t offset)
{
    int32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return v;
}

// The unsigned cast makes the shifts well defined for negative values: -2 is stored as fe ff ff
// ff.
void PutInt(std::string& bytes, size_t offset, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff);
}

// The flags alone would not show a leftover table or map from an earlier load, so both pointers
// are checked as well.
bool HoldsNothing(CFEMTaskESPlane2& task)
{
    return !task.HasSolution() && !task.HasField() && task.m_ElementUnknowns == nullptr &&
           task.m_UnknownMap == nullptr;
}
} // namespace

TEST(ESPlane2Storage, RoundTripIsBitForBitAndAnswersTheSameValues)
{
    Model model;
    auto task = MakeTask(model.mesh);
    task->MakeGlobalS();
    task->Solve(1, 1e-13, 500);
    task->SPRGradientRecovery();
    const std::string bytes = Save(*task);
    // Size formula: 40 more than the block.
    EXPECT_EQ(task->GetResultsSize(), static_cast<int>(bytes.size()) + 40);
    const int n = task->m_UnknownCount, E = task->m_ElementCount;
    // 68 is the 40 extra plus 28 bytes for three counts and four flags. The table takes six ints
    // per element, the map one int and the solution one double per unknown. For each region, 4 *
    // (n + 1) matches a count and n local numbers, and 28 * count + 24 matches count ints plus
    // three arrays of count + 1 doubles.
    int expected = 68 + 4 * E * 6 + 4 * n + 8 * n + 4 * 2 * (n + 1);
    for (int r = 0; r < 2; ++r)
        expected += 28 * task->m_RegionCounts[r] + 24;
    EXPECT_EQ(task->GetResultsSize(), expected);
    EXPECT_EQ(IntAt(bytes, 0), n);
    EXPECT_EQ(IntAt(bytes, 4), 2);
    EXPECT_EQ(IntAt(bytes, 8), E);
    EXPECT_EQ(IntAt(bytes, 12), 1);

    auto loaded = MakeTask(model.mesh);
    ASSERT_EQ(Load(*loaded, bytes), 0);
    EXPECT_EQ(Save(*loaded), bytes);
    CFEMTaskStatistics statistics;
    loaded->GetTaskStatistics(&statistics);
    EXPECT_EQ(statistics.m_UnknownCount, 0);   // loading sets no statistics
    // The points include the interface x = 0.6 and the edges y = 0 and y = 0.6, where several
    // elements share a point and both tasks must pick the same one.
    for (double x : {0.05, 0.3, 0.6, 0.77, 0.99})
        for (double y : {0.0, 0.21, 0.6})
            for (int kind = 0; kind < 4; ++kind)
            {
                double a = 0, b = 0;
                ASSERT_EQ(task->GetValue(kind, x, y, a), 1);
                ASSERT_EQ(loaded->GetValue(kind, x, y, b), 1);
                EXPECT_EQ(a, b);
            }

    // The file-handle form writes and reads the same bytes.
    TempFolder folder;
    const std::string path = folder.File("block.bin");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite("HEAD", 1, 4, file), 4u);   // the block need not start the file
    EXPECT_EQ(task->SaveResults(file), 0);
    std::fclose(file);
    file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::string all;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        all.append(buffer, got);
    EXPECT_EQ(all.substr(4), bytes);
    // Loading starts at the handle's current position, here just past the four bytes of HEAD, and
    // must stop right after the block so that a caller can read on from there.
    std::fseek(file, 4, SEEK_SET);
    auto fromFile = MakeTask(model.mesh);
    EXPECT_EQ(fromFile->LoadResults(file), 0);
    EXPECT_EQ(std::ftell(file), static_cast<long>(all.size()));
    std::fclose(file);
    EXPECT_EQ(Save(*fromFile), bytes);
}

TEST(ESPlane2Storage, BlocksOfEachState)
{
    Model model;
    auto task = MakeTask(model.mesh);
    // Constructed: counts only, every flag 0.
    std::string empty = Save(*task);
    // Seven ints: three counts and the flags of table, map, solution and field.
    EXPECT_EQ(empty.size(), 28u);
    EXPECT_EQ(task->GetResultsSize(), 68);
    auto other = MakeTask(model.mesh);
    EXPECT_EQ(Load(*other, empty), 0);
    EXPECT_TRUE(HoldsNothing(*other));
    // Assembled: table and map, no solution, no field.
    task->MakeGlobalS();
    std::string assembled = Save(*task);
    const int n = task->m_UnknownCount, E = task->m_ElementCount;
    ASSERT_EQ(assembled.size(), static_cast<size_t>(28 + 24 * E + 4 * n));
    // With neither solution nor field stored, their two flags are the last eight bytes.
    EXPECT_EQ(IntAt(assembled, assembled.size() - 8), 0);   // solution flag
    EXPECT_EQ(IntAt(assembled, assembled.size() - 4), 0);   // field flag
    ASSERT_EQ(Load(*other, assembled), 0);
    EXPECT_FALSE(other->HasSolution());
    EXPECT_NE(other->m_ElementUnknowns, nullptr);
    double value = 5.0;
    EXPECT_EQ(other->GetValue(0, 0.5, 0.3, value), 0);
    // Solved: a solution, still no field; potentials answer, fields do not.
    task->Solve(1, 1e-13, 500);
    std::string solved = Save(*task);
    EXPECT_EQ(solved.size(), assembled.size() + 8u * n);
    // The same task is loaded again without being cleared, so the new block has to replace the
    // assembled state read before.
    ASSERT_EQ(Load(*other, solved), 0);
    EXPECT_EQ(other->GetValue(0, 0.5, 0.3, value), 1);
    EXPECT_EQ(other->GetValue(3, 0.5, 0.3, value), 0);
    EXPECT_EQ(other->GetResultsSize(), task->GetResultsSize());
}

TEST(ESPlane2Storage, DamagedBlocksReturnFourAndLeaveNoResults)
{
    Model model;
    auto task = MakeTask(model.mesh);
    task->MakeGlobalS();
    task->Solve(1, 1e-13, 500);
    task->SPRGradientRecovery();
    const std::string bytes = Save(*task);
    const int n = task->m_UnknownCount, E = task->m_ElementCount;

    // Every truncation, also inside the field section.
    auto loaded = MakeTask(model.mesh);
    // Single-byte steps up to 64 cut inside each header int and inside the first table entries;
    // after that, steps of 37 keep the run short and, being odd, still land within ints and
    // doubles.
    for (size_t length = 0; length < bytes.size(); length += (length < 64 ? 1 : 37))
    {
        ASSERT_EQ(Load(*loaded, bytes.substr(0, length)), 4) << length;
        EXPECT_TRUE(HoldsNothing(*loaded)) << length;
    }
    EXPECT_EQ(Load(*loaded, bytes.substr(0, bytes.size() - 1)), 4);
    EXPECT_TRUE(HoldsNothing(*loaded));

    struct Damage
    {
        const char* what;
        size_t offset;
        int32_t value;
    };
    // Each offset skips the section before it and the four-byte flag in front of its own data; the
    // table follows three counts and its flag, hence 16.
    const size_t table = 16, map = table + 24 * E + 4, solution = map + 4 * n + 4;
    const size_t field = solution + 8 * n + 4;
    // Table entries count from 1, so 0 and n + 1 are the nearest bad values. Map entries count
    // from 0, so n is already out of range.
    const Damage damages[] = {
        {"no unknowns with a table", 0, 0},
        {"negative region count", 4, -2},
        {"element count of another mesh", 8, E + 1},
        {"unknown count beyond the mesh", 0, 100000},
        {"table flag 2", 12, 2},
        {"table entry 0", table, 0},
        {"table entry beyond n", table + 4 * 7, n + 1},
        {"map entry beyond n", map + 4 * 3, n},
        {"negative map entry", map, -1},
        {"region count beyond n", field, n + 1},
        {"local number beyond the region", field + 8, 10000},
    };
    for (const Damage& damage : damages)
    {
        std::string bad = bytes;
        PutInt(bad, damage.offset, damage.value);
        EXPECT_EQ(Load(*loaded, bad), 4) << damage.what;
        EXPECT_TRUE(HoldsNothing(*loaded)) << damage.what;
    }
    // A non-finite potential is no solution.
    std::string bad = bytes;
    const double nan = std::nan("");
    // The offset selects the potential with index 5. Copying bytes avoids writing a double through
    // a pointer into a string that may not be aligned for it.
    std::memcpy(&bad[solution + 8 * 5], &nan, 8);
    EXPECT_EQ(Load(*loaded, bad), 4);
    EXPECT_TRUE(HoldsNothing(*loaded));
    // A failed load replaces earlier results too: the task is left empty.
    ASSERT_EQ(Load(*loaded, bytes), 0);
    EXPECT_TRUE(loaded->HasField());
    // 40 bytes hold the 16-byte header and the six table entries of the first element, so the load
    // fails after it has begun to read data.
    EXPECT_EQ(Load(*loaded, bytes.substr(0, 40)), 4);
    EXPECT_TRUE(HoldsNothing(*loaded));
    // Null handles.
    EXPECT_EQ(loaded->LoadResults(static_cast<std::FILE*>(nullptr)), 4);
    EXPECT_EQ(loaded->SaveResults(static_cast<std::FILE*>(nullptr)), 4);
}

TEST(ESPlane2Storage, AFailingWriteReturnsFour)
{
    Model model;
    auto task = MakeTask(model.mesh);
    task->MakeGlobalS();
    std::ostringstream out;
    // With badbit set, the stream discards all output, so the failure has to be noticed from the
    // stream state.
    out.setstate(std::ios::badbit);
    EXPECT_EQ(task->SaveResults(out), 4);
    TempFolder folder;
    // The file is created first because opening with "rb" needs an existing one; writing through
    // that read-only handle then fails.
    std::FILE* file = std::fopen(folder.File("read-only.bin").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    file = std::fopen(folder.File("read-only.bin").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(task->SaveResults(file), 4);
    std::fclose(file);
}

TEST(ESPlane2Storage, RandomlyDamagedBlocksAreRefusedOrSafe)
{
    Model model;
    auto task = MakeTask(model.mesh);
    task->MakeGlobalS();
    task->Solve(1, 1e-13, 500);
    task->SPRGradientRecovery();
    const std::string bytes = Save(*task);
    // The fixed seed lets a failing round be repeated.
    std::mt19937 random(12345);
    auto loaded = MakeTask(model.mesh);
    int refused = 0;
    for (int round = 0; round < 600; ++round)
    {
        std::string bad = bytes;
        const int flips = 1 + static_cast<int>(random() % 4);
        // A new byte may equal the old one, or may alter only digits of a stored double, so some
        // rounds can still load with 0.
        for (int f = 0; f < flips; ++f)
            bad[random() % bad.size()] = static_cast<char>(random() & 0xff);
        int result = Load(*loaded, bad);
        // One task serves all rounds, so a refusal must also clear what an earlier accepted block
        // left behind.
        ASSERT_TRUE(result == 0 || result == 4);
        if (result == 4)
        {
            ++refused;
            EXPECT_TRUE(HoldsNothing(*loaded));
            continue;
        }
        // Whatever was accepted answers every request without harm.
        double value = 0.0;
        for (int kind = 0; kind < 4; ++kind)
            loaded->GetValue(kind, 0.37, 0.21, value);
        loaded->GetEnergy(0);
        std::vector<double> ratios;
        double largest = 0.0;
        loaded->GetErrorEstimates(5.0, &ratios, &largest);
        // Recovery runs again on the loaded table, map and potentials, so it also has to cope with
        // altered values that passed the load checks.
        loaded->SPRGradientRecovery();
        EXPECT_EQ(ratios.size(), model.mesh.elements.size());
    }
    // Ensures that the refusal branch ran at least once.
    EXPECT_GT(refused, 0);
}
