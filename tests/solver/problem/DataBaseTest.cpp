/*
 * Saves small problems to a results file, loads them back and checks bytes, objects and return
 * codes. The expected bytes come from the OrzFile helper, which also serves the other way round: a
 * test edits its sections, writes the encoded file and loads it. A problem needs its project name
 * and check value before a load, because the first gives the path and the second is compared with
 * the file's header. Snapshots taken before and after show that a refused load changed nothing.
 * The last fixture solves a real field, so that computed values can be compared after the round
 * trip.
 */
#include "FEMDataBase.h"

#include "DataBaseTestModels.h"
#include "Fixtures.h"
#include "SaveFaults.h"
#include "TempFolder.h"

#include "FEMBoundCondFunction1ord.h"
#include "FEMBoundCondFunctionConst.h"
#include "FEMBoundCondFunctionPolynomial1ord.h"
#include "FEMBoundCondition2ord.h"
#include "FEMBoundCondition3ord.h"
#include "FEMGridSizeFunctionExponential.h"
#include "FEMGridSizeFunctionLineExponential.h"
#include "FEMGridSizeFunctionPolynomial1ord.h"
#include "FEMFunction.h"
#include "FEMSegmentArc.h"
#include "Soltrane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

namespace
{
// Builds file content by hand, four bytes to a value in the order given, so that a test can spell
// out records or compare them with a slice of a saved file.
Bytes Ints(std::initializer_list<int> values)
{
    Bytes b;
    for (int v : values)
        AddInt(b, v);
    return b;
}

// Eight bytes to a value. NaN and infinity go through as they are, which the damaged files further
// down depend on.
Bytes Doubles(std::initializer_list<double> values)
{
    Bytes b;
    for (double v : values)
        AddDouble(b, v);
    return b;
}

// Keeps the order of the parts: Join({Ints({2}), Doubles({1, 2})}) is 4 + 16 = 20 bytes.
Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes b;
    for (const Bytes& p : parts)
        b.insert(b.end(), p.begin(), p.end());
    return b;
}

// A property that varies over the plane: 3 + x + 2 y.
class SlopeFunction : public CFEMFunction
{
public:
    int GetType() override { return 7; }
    double GetValue(double x, double y) override { return 3.0 + x + 2.0 * y; }
    CFEMFunction* Clone() override { return new SlopeFunction; }
};

// Compares the stored representation: a NaN matches an identical NaN and 0.0 differs from -0.0,
// while == would say the opposite in both cases.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Everything a failed load must leave alone.
struct Snapshot
{
    // Addresses, not contents: a load that swapped an object for an equal new one is noticed, but
    // a value changed inside a kept object is not. The pointers are compared and not followed, so
    // they may outlive what they point to.
    std::vector<const void*> objects;
    std::vector<std::pair<int, int>> pairs;
    const void* task = nullptr;
    Bytes settings;
    int order = 0;
    unsigned int check = 0;
    std::string path;
    // The objects of all lists sit in one flat list, so the lengths mark where each ends. Without
    // them an object moved from the end of one list to the start of the next would go unnoticed.
    std::vector<size_t> sizes;

    static Snapshot Take(const CFEMProblem& p)
    {
        Snapshot s;
        // Generic, because the lists hold pointers to different types that end up as plain
        // addresses in one vector.
        auto add = [&s](const auto& list) {
            s.sizes.push_back(list.size());
            for (const auto* object : list)
                s.objects.push_back(object);
        };
        add(p.m_Points);
        add(p.m_Segments);
        add(p.m_Nodes);
        add(p.m_Elements);
        add(p.m_Regions);
        add(p.m_Boundaries);
        add(p.m_Curves);
        add(p.m_BoundConditions);
        add(p.m_RegionGridSizeFunctions);
        add(p.m_BoundaryGridSizeFunctions);
        // The nodes' own lists of elements and boundaries are links that a load sets up, so a
        // refused load could spoil them while the problem's lists look untouched.
        for (const CFEMNode* n : p.m_Nodes)
        {
            add(n->ElementList);
            add(n->BoundaryList);
        }
        s.pairs = p.m_SegmentBoundConditions;
        s.task = p.m_pTask;
        // Borrowed for its settings encoding: units, solver data, mesh data and flags become one
        // byte string that compares in a single step, even where a value is NaN.
        OrzFile f;
        f.SetSettings(p.m_GlobalUnits, p.m_SolverData, p.m_MeshData, p.m_ElementOrder, p.m_IsMesh,
                      p.m_IsTask, p.m_IsSolved);
        s.settings = f.settings;
        s.order = p.m_ElementOrder;
        s.check = p.m_CheckSum;
        s.path = p.m_ProjectName;
        return s;
    }
    bool operator==(const Snapshot& o) const
    {
        return objects == o.objects && pairs == o.pairs && task == o.task && settings == o.settings &&
               order == o.order && check == o.check && path == o.path && sizes == o.sizes;
    }
};

class DataBaseTest : public ::testing::Test
{
protected:
    // A tiny problem, solved with the block task, bound to a project in the temp folder.
    std::unique_ptr<CFEMProblem> SolvedTiny(const std::string& project)
    {
        std::unique_ptr<CFEMProblem> p = MakeEmptyProblem(folder.File(project));
        FillTinyProblem(*p);
        // A file is refused when its check value differs, so a problem that is to read this one's
        // file must set the same number.
        p->SetCheckSum(0x12345678u);
        // The ASSERT macros return without a value and cannot be used in a function that returns a
        // pointer, so a failure here is recorded and the test runs on.
        EXPECT_EQ(1, p->AddNewTask(0));
        EXPECT_EQ(0, p->SolveTask(nullptr));
        // 7 is the state with a mesh, a task and a solution; without the solution it is 3, and
        // with the mesh alone 1.
        EXPECT_EQ(7u, p->GetProblemState());
        return p;
    }

    TempFolder folder;
    BlockTasks tasks;
};

// The length is the bare frame: 12 bytes of header, eleven sections of 8 bytes each (size and
// count), 4 + 139 for the settings and 4 for the task flag, 12 + 88 + 143 + 4 = 247.
TEST_F(DataBaseTest, EmptyProblemGivesThe247ByteFile)
{
    std::unique_ptr<CFEMProblem> p = MakeEmptyProblem(folder.File("empty.ovp"));
    p->SetCheckSum(0xA1B2C3D4u);
    CFEMDataBase db(p.get());
    ASSERT_EQ(0, db.Save());

    Bytes bytes = ReadAll(folder.File("empty.orz"));
    ASSERT_EQ(247u, bytes.size());
    // Eight bytes of magic with its closing zero, the check value with the low byte first, then
    // section 1 with size 4 and count 0. The size covers the count field but not itself.
    const Bytes head = {'O', 'R', 'Z', ' ', '1', '.', '4', 0, 0xD4, 0xC3, 0xB2, 0xA1, 4, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(head, Bytes(bytes.begin(), bytes.begin() + 20));
    OrzFile expected;
    expected.check = 0xA1B2C3D4u;
    EXPECT_EQ(expected.Encode(), bytes);
    // settings size field 139 at offset 100, task flag 0 at the end
    EXPECT_EQ(Ints({139}), Bytes(bytes.begin() + 100, bytes.begin() + 104));
    EXPECT_EQ(Ints({0}), Bytes(bytes.end() - 4, bytes.end()));

    // Filled before the load, so the empty lists below show that loading replaces the old content
    // and does not add to it.
    std::unique_ptr<CFEMProblem> q = MakeEmptyProblem(folder.File("empty.ovp"));
    FillTinyProblem(*q);
    q->SetCheckSum(0xA1B2C3D4u);
    CFEMDataBase reader(q.get());
    ASSERT_EQ(0, reader.Load());
    EXPECT_TRUE(q->m_Points.empty() && q->m_Segments.empty() && q->m_Nodes.empty() &&
                q->m_Elements.empty() && q->m_Boundaries.empty() && q->m_Curves.empty() &&
                q->m_BoundConditions.empty() && q->m_SegmentBoundConditions.empty() &&
                q->m_RegionGridSizeFunctions.empty() && q->m_BoundaryGridSizeFunctions.empty());
    EXPECT_EQ(CFEMGlobalUnitsData().GetLengthUnitsCoef(), q->m_GlobalUnits.GetLengthUnitsCoef());
    EXPECT_EQ(0u, q->GetProblemState());
}

// Pins the format from two sides, the bytes OrzFile encodes and a committed file. A change of
// layout that writer and reader both follow would pass the round-trip tests, but not this one.
TEST_F(DataBaseTest, SolvedTinyModelGivesTheGoldenBytes)
{
    std::unique_ptr<CFEMProblem> p = SolvedTiny("tiny.prj");
    ASSERT_EQ(0, p->SaveToDB());
    Bytes bytes = ReadAll(folder.File("tiny.orz"));

    OrzFile expected = TinyFile(*p);
    expected.taskFlag = 1;
    expected.taskPresent = true;
    expected.taskKind = 0;
    // The task's own block is a count followed by that many doubles, here one value for each of
    // the three nodes: 4 + 3 * 8 = 28 bytes.
    expected.taskBlock = Join({Ints({3}), Doubles({1.5, -2.25, 1e-300})});
    EXPECT_EQ(expected.Encode(), bytes);
    // The same bytes are committed as a fixture (also the seed of the fuzz corpus).
    EXPECT_EQ(ReadAll(FixturePath("orz-corpus/tiny-solved.orz")), bytes);
    // header, sections 1 to 11 by their byte-count rules, settings, task flag and kind, block
    EXPECT_EQ(12u + 56 + 56 + 64 + 56 + 24 + 52 + 24 + 68 + 80 + 60 + 84 + 143 + 4 + 4 + 28, bytes.size());
}

// Three comparisons in a row: the problem is extended and saved, a second problem loads the file
// and is checked object by object, and its own save must repeat the first file byte for byte.
TEST_F(DataBaseTest, SaveLoadAndSaveAgainIsBitForBit)
{
    std::unique_ptr<CFEMProblem> p = SolvedTiny("rich.prj");
    // An arc, every condition kind and function type, every grid-size type, a nested curve.
    p->m_Points.push_back(new CFEMNodeHelper(4, 0.25, 0.25));
    p->m_Points.push_back(new CFEMNodeHelper(5, 0.35, 0.25));
    p->m_Points.push_back(new CFEMNodeHelper(6, 0.3, 0.3));
    // The second point is the arc's middle one, point 6, and the last is its end, point 5. The
    // line added next runs from point 5 back to point 4 and closes the loop for the inner curve.
    p->m_Segments.push_back(new CFEMSegmentArc(4, p->m_Points[3], p->m_Points[5], p->m_Points[4]));
    p->m_Segments.push_back(new CFEMSegmentLine(5, p->m_Points[4], p->m_Points[3]));
    CFEMBoundCondFunction1ord linear(1.0 / 3.0, -7.5);
    CFEMBoundCondFunctionPolynomial1ord plane(0.1, 0.2, 0.3);
    CFEMBoundCondFunctionConst constant(-4.0);
    p->m_BoundConditions.push_back(new CFEMBoundCondition2ord(3, &linear));
    // Value function, coefficient function and a third one, in that order. The three have
    // different types (3, 1 and 2), so functions that changed places in the file would show below.
    p->m_BoundConditions.push_back(new CFEMBoundCondition3ord(4, &plane, &constant, &linear));
    p->m_SegmentBoundConditions.push_back({4, 3});
    p->m_Regions.push_back(new CFEMRegion(2, 3.5, 2.0, 1e-3, 4.0, 5.0, 6.0, 7.0));
    // The first curve becomes the parent, so the file has to store a reference from one curve to
    // another and the load has to resolve it to the new object.
    CFEMCurve* inner = new CFEMCurve(p->m_Regions[1], p->m_Curves[0], 2);
    inner->AddSegment(p->m_Segments[3], 1);
    inner->AddSegment(p->m_Segments[4], 0);
    p->m_Curves.push_back(inner);
    p->m_Boundaries[2]->SetValue(p->m_BoundConditions[3]);
    p->m_RegionGridSizeFunctions.push_back(new CFEMGridSizeFunctionPolynomial1ord(2, 1, 2, 3, 4, 5));
    p->m_RegionGridSizeFunctions.push_back(new CFEMGridSizeFunctionExponential(0, 1, 2, 3, 4, 5, 6));
    p->m_BoundaryGridSizeFunctions.push_back(
        new CFEMGridSizeFunctionLineExponential(4, 1, 2, 3, 4, 5, 6, 7, 8));
    p->m_SolverData.SetAdaptiveSolver(1);
    p->m_SolverData.SetAdaptiveMaxElements(12345);
    // 1/7, like the 1/3 above, has no exact binary form, so a value that passed through rounded
    // text would come back with other bits.
    p->m_MeshData.SetOtnMinMax(1.0 / 7.0);
    p->m_GlobalUnits.SetCapacitanceUnitsCoef(1e-12);
    ASSERT_EQ(0, p->SaveToDB());
    Bytes first = ReadAll(folder.File("rich.orz"));

    std::unique_ptr<CFEMProblem> q = MakeEmptyProblem(folder.File("rich.prj"));
    q->SetCheckSum(0x12345678u);
    ASSERT_EQ(0, q->LoadFromDB());

    ASSERT_EQ(p->m_Points.size(), q->m_Points.size());
    for (size_t i = 0; i < p->m_Points.size(); ++i)
    {
        // Points are numbered from 1 by their place in the list.
        EXPECT_EQ(static_cast<int>(i) + 1, q->m_Points[i]->GetNumber());
        EXPECT_TRUE(SameBits(p->m_Points[i]->X, q->m_Points[i]->X));
        EXPECT_TRUE(SameBits(p->m_Points[i]->Y, q->m_Points[i]->Y));
    }
    ASSERT_EQ(5u, q->m_Segments.size());
    EXPECT_EQ(2, q->m_Segments[3]->GetType());
    EXPECT_EQ(q->m_Points[5], static_cast<CFEMSegmentArc*>(q->m_Segments[3])->MiddlePoint);
    EXPECT_EQ(q->m_Points[4], q->m_Segments[4]->StartPoint);
    ASSERT_EQ(2u, q->m_Regions.size());
    EXPECT_EQ(1e-3, q->m_Regions[1]->GetSigma());
    EXPECT_EQ(7.0, q->m_Regions[1]->GetValue());
    ASSERT_EQ(3u, q->m_Nodes.size());
    ASSERT_EQ(1u, q->m_Elements.size());
    EXPECT_EQ(q->m_Nodes[1], q->m_Elements[0]->Node2);
    EXPECT_EQ(q->m_Regions[0], q->m_Elements[0]->Region);
    // A node record holds two coordinates and no links, so these lists must be rebuilt from the
    // elements and boundaries. In a single triangle each node belongs to one element and two
    // sides.
    for (CFEMNode* n : q->m_Nodes)
    {
        EXPECT_EQ(1u, n->ElementList.size());
        EXPECT_EQ(2u, n->BoundaryList.size());
    }
    ASSERT_EQ(4u, q->m_BoundConditions.size());
    EXPECT_EQ(5.0, q->m_BoundConditions[0]->GetValue(0, 0, 0));
    EXPECT_EQ(4, q->m_BoundConditions[1]->GetType());
    EXPECT_EQ(2, q->m_BoundConditions[2]->GetValueFunction()->GetType());
    EXPECT_EQ(3, q->m_BoundConditions[3]->GetValueFunction()->GetType());
    EXPECT_EQ(1, q->m_BoundConditions[3]->GetCoefFunction()->GetType());
    EXPECT_EQ(-4.0, q->m_BoundConditions[3]->GetCoef(0, 0, 0));
    std::vector<double> parameters;
    q->m_BoundConditions[2]->GetValueFunction()->GetParameters(&parameters);
    ASSERT_EQ(2u, parameters.size());
    EXPECT_TRUE(SameBits(1.0 / 3.0, parameters[0]));
    EXPECT_EQ(p->m_SegmentBoundConditions, q->m_SegmentBoundConditions);
    ASSERT_EQ(3u, q->m_Boundaries.size());
    // The third boundary was moved to the fourth condition above; the loaded one must point to the
    // new problem's object at that place.
    EXPECT_EQ(q->m_BoundConditions[3], q->m_Boundaries[2]->GetBoundCond());
    EXPECT_EQ(q->m_Segments[1], q->m_Boundaries[1]->GetSegment());
    EXPECT_EQ((std::vector<CFEMNode*>{q->m_Nodes[2], q->m_Nodes[0]}), q->m_Boundaries[2]->NodeList);
    ASSERT_EQ(2u, q->m_Curves.size());
    EXPECT_EQ(q->m_Curves[0], q->m_Curves[1]->Parent);
    EXPECT_EQ(q->m_Regions[1], q->m_Curves[1]->Region);
    EXPECT_EQ((std::vector<int>{1, 0}), q->m_Curves[1]->DirectionList);
    EXPECT_EQ(q->m_Boundaries, q->m_Curves[0]->BoundaryList);
    ASSERT_EQ(3u, q->m_RegionGridSizeFunctions.size());
    EXPECT_EQ(3, q->m_RegionGridSizeFunctions[2]->GetType());
    EXPECT_EQ(0, q->m_RegionGridSizeFunctions[2]->GetRegionNumber());
    ASSERT_EQ(2u, q->m_BoundaryGridSizeFunctions.size());
    // The vector still holds the two values of the linear function read above.
    parameters.clear();
    q->m_BoundaryGridSizeFunctions[1]->GetParameters(&parameters);
    EXPECT_EQ((std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}), parameters);
    EXPECT_EQ(4, q->m_BoundaryGridSizeFunctions[1]->GetRegionNumber());
    EXPECT_EQ(12345, q->m_SolverData.GetAdaptiveMaxElements());
    EXPECT_TRUE(SameBits(1.0 / 7.0, q->m_MeshData.GetOtnMinMax()));
    EXPECT_EQ(1e-12, q->m_GlobalUnits.GetCapacitanceUnitsCoef());
    EXPECT_EQ(7u, q->GetProblemState());
    ASSERT_NE(nullptr, q->m_pTask);
    EXPECT_EQ(0, q->m_pTask->m_TaskKind);
    BlockTask* task = static_cast<BlockTask*>(q->m_pTask);
    ASSERT_EQ(3u, task->m_Solution.size());
    EXPECT_TRUE(SameBits(1e-300, task->m_Solution[2]));
    // The task must work on the node list of the problem itself. A reference to a list used during
    // loading would be left dangling once the load returns.
    EXPECT_EQ(&q->m_Nodes, &task->m_Nodes);

    // Another name keeps the first file apart from this one. The check value set on q before the
    // load is part of the header, so the files could not match without it.
    q->SetProjectName(folder.File("again.prj").c_str());
    ASSERT_EQ(0, q->SaveToDB());
    EXPECT_EQ(first, ReadAll(folder.File("again.orz")));
}

// Just the last extension of the last path component is replaced: plate.v2.ovp keeps .v2, and a
// dot in a folder name such as u.d does not count. Slash, backslash and the drive colon all end
// the folder part.
TEST_F(DataBaseTest, ResultsFileNameKeepsTheFolderAndReplacesTheExtension)
{
    struct Case
    {
        const char* project;
        const char* results;
    } cases[] = {
        {"C:\\work\\plate.ovp", "C:\\work\\plate.orz"},
        {"/home/u/plate.v2.ovp", "/home/u/plate.v2.orz"},
        {"/home/u.d/plate", "/home/u.d/plate.orz"},
        {"C:\\a.b\\plate", "C:\\a.b\\plate.orz"},
        {"plate", "plate.orz"},
        {"C:plate.x", "C:plate.orz"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.results, CFEMDataBase::GetFileName(c.project)) << c.project;

    std::unique_ptr<CFEMProblem> p = MakeEmptyProblem(folder.File("noext"));
    ASSERT_EQ(0, p->SaveToDB());
    EXPECT_TRUE(std::filesystem::exists(folder.File("noext.orz")));
}

// -1 stands for no problem at all. A missing path, a missing file and an unusable folder all give
// 1.
TEST_F(DataBaseTest, CallsWithoutProblemOrPathOrFile)
{
    CFEMDataBase none(nullptr);
    EXPECT_EQ(-1, none.Save());
    EXPECT_EQ(-1, none.Load());
    std::unique_ptr<CFEMProblem> p = MakeEmptyProblem("");
    p->m_ProjectName.clear();
    EXPECT_EQ(1, p->SaveToDB());
    EXPECT_EQ(1, p->LoadFromDB());
    p->SetProjectName(folder.File("missing.prj").c_str());
    EXPECT_EQ(1, p->LoadFromDB());
    // a folder that does not exist: the free-space query fails
    p->SetProjectName(folder.File("no/such/folder/x.prj").c_str());
    EXPECT_EQ(1, p->SaveToDB());
}

// The two check values differ by one in the last digit. The file itself is sound, so 2 comes from
// the comparison alone, and the solved state of the problem has to survive it.
TEST_F(DataBaseTest, DifferentCheckValueReturns2AndChangesNothing)
{
    std::unique_ptr<CFEMProblem> p = SolvedTiny("c.prj");
    ASSERT_EQ(0, p->SaveToDB());
    p->SetCheckSum(0x12345679u);
    Snapshot before = Snapshot::Take(*p);
    EXPECT_EQ(2, p->LoadFromDB());
    EXPECT_TRUE(before == Snapshot::Take(*p));
    EXPECT_EQ(7u, p->GetProblemState());
}

TEST_F(DataBaseTest, FailedSaveKeepsTheOldFile)
{
    std::unique_ptr<CFEMProblem> p = SolvedTiny("keep.prj");
    ASSERT_EQ(0, p->SaveToDB());
    Bytes good = ReadAll(folder.File("keep.orz"));

    // Changes the model, so that a save that got through would leave other bytes than the good
    // file.
    p->m_Points[0]->X = 99.0;
    // The setting is static and thus shared by the block tasks. The task's failure 4 comes back
    // from the save as 134.
    BlockTask::SaveFailure() = 4;
    EXPECT_EQ(134, p->SaveToDB());
    EXPECT_EQ(good, ReadAll(folder.File("keep.orz")));
    // Counts the results file and whatever has .orz. inside its path, which would be a leftover of
    // the broken save. One means that the old file is alone in the folder.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        files += entry.path().extension() == ".orz" || entry.path().string().find(".orz.") != std::string::npos;
    EXPECT_EQ(1u, files);

    // Back to 0, or the next save, here or in a later test, would fail as well. The save that
    // follows also shows that a failed one does not block a retry.
    BlockTask::SaveFailure() = 0;
    ASSERT_EQ(0, p->SaveToDB());
    EXPECT_NE(good, ReadAll(folder.File("keep.orz")));
}

TEST_F(DataBaseTest, SaveFaultsKeepTheOldDatabase)
{
    std::unique_ptr<CFEMProblem> p = SolvedTiny("faults.prj");
    RunSaveFaults("keep.orz", "earlier database", [&](const std::string& target, SaveFault fault) {
        // The problem derives the results path from its project name, so the four characters of
        // .orz are exchanged for .prj to make the save hit the target it was given.
        p->SetProjectName((target.substr(0, target.size() - 4) + ".prj").c_str());
        // Stray files and folders must not stop a save, while the other faults must make it return
        // something other than 0.
        const bool strays = fault == SaveFault::strayFile || fault == SaveFault::strayFolder;
        if (strays)
        {
            EXPECT_EQ(0, p->SaveToDB());
        }
        else
        {
            EXPECT_NE(0, p->SaveToDB());
        }
    });
}

// Edge cases that load successfully.
TEST_F(DataBaseTest, TolerantRecordsLoadAsDocumented)
{
    std::unique_ptr<CFEMProblem> base = MakeEmptyProblem(folder.File("e.prj"));
    FillTinyProblem(*base);
    OrzFile f = TinyFile(*base);
    // a segment record with no points takes number 1; the three lines follow as 2, 3, 4
    f.S(2).count = 4;
    f.S(2).records = Join({Ints({1, 0}), f.S(2).records});
    // the condition pairs name segments that exist
    f.S(7).records = Ints({2, 0, 3, 1});
    // boundary conditions 0 and 9 give boundaries without a condition
    f.S(8).records = Ints({0, 1, 2, 1, 2, 9, 2, 2, 2, 3, 2, 3, 2, 3, 1});
    // a first-kind condition whose value entry has type 2 with three values: constant zero
    f.S(6).records = Join({Ints({1, 2, 3}), Doubles({1, 2, 3}), Ints({0, 0}), Ints({4, 0, 0, 0})});
    // the file holds no task: task and solved flags are not taken over without one
    f.SetSettings(base->m_GlobalUnits, base->m_SolverData, base->m_MeshData, 3, 1, 1, 1);
    WriteAll(folder.File("e.orz"), f.Encode());

    std::unique_ptr<CFEMProblem> p = MakeEmptyProblem(folder.File("e.prj"));
    ASSERT_EQ(0, p->LoadFromDB());
    ASSERT_EQ(3u, p->m_Segments.size());
    // Index and number part ways here: the record without points is dropped but has used up number
    // 1, so the segment at index 0 has number 2. Index + 1 does not give the number after such a
    // load.
    EXPECT_EQ(2, p->m_Segments[0]->GetNumber());
    EXPECT_EQ(4, p->m_Segments[2]->GetNumber());
    EXPECT_EQ(nullptr, p->m_Boundaries[0]->GetBoundCond());
    EXPECT_EQ(nullptr, p->m_Boundaries[1]->GetBoundCond());
    // A boundary counts conditions from 1, so 2 picks the object at index 1, 0 means none, and 9
    // lies beyond the two conditions and is treated like none. The segment pairs count from 0
    // instead, and there a bad index is refused.
    EXPECT_EQ(p->m_BoundConditions[1], p->m_Boundaries[2]->GetBoundCond());
    EXPECT_EQ(0.0, p->m_BoundConditions[0]->GetValue(1, 1, 0.5));
    EXPECT_EQ(1, p->m_BoundConditions[0]->GetValueFunction()->GetType());
    EXPECT_EQ(3, p->m_ElementOrder);
    EXPECT_EQ(nullptr, p->m_pTask);
    // The file claims a task and a solution in its flags, yet what remains is 1, the mesh alone.
    EXPECT_EQ(1u, p->GetProblemState());
}

// A region record has room for seven plain numbers, so a function cannot be stored and its value
// at the origin takes its place. This loss is silent: both the save and the load return 0.
TEST_F(DataBaseTest, VaryingRegionPropertyComesBackAsItsValueAtTheOrigin)
{
    std::unique_ptr<CFEMProblem> p = MakeEmptyProblem(folder.File("f.prj"));
    FillTinyProblem(*p);
    SlopeFunction slope;
    p->m_Regions[0]->SetEps(&slope);
    p->m_Regions[0]->SetSource(&slope);
    ASSERT_EQ(0, p->SaveToDB());
    std::unique_ptr<CFEMProblem> q = MakeEmptyProblem(folder.File("f.prj"));
    ASSERT_EQ(0, q->LoadFromDB());
    // The slope function gives 3 + 5 + 14 = 22 at this point; the loaded constant gives 3
    // everywhere.
    EXPECT_EQ(3.0, q->m_Regions[0]->GetEps(5.0, 7.0));
    EXPECT_EQ(3.0, q->m_Regions[0]->GetSource(-1.0, 1.0));
    EXPECT_EQ(1.0, q->m_Regions[0]->GetMu(5.0, 7.0));
}

// When no task is made for the stored kind, here 3, the load still succeeds. The model comes in,
// the task and solved flags are not taken over, and the state is 1 although all three flags in the
// file are set.
TEST_F(DataBaseTest, TaskKindWithoutTaskLoadsWithoutOne)
{
    std::unique_ptr<CFEMProblem> base = MakeEmptyProblem(folder.File("k.prj"));
    FillTinyProblem(*base);
    OrzFile f = TinyFile(*base);
    f.SetSettings(base->m_GlobalUnits, base->m_SolverData, base->m_MeshData, 2, 1, 1, 1);
    f.taskFlag = 1;
    f.taskPresent = true;
    f.taskKind = 3;
    f.taskBlock = Ints({77});
    WriteAll(folder.File("k.orz"), f.Encode());
    std::unique_ptr<CFEMProblem> p = MakeEmptyProblem(folder.File("k.prj"));
    ASSERT_EQ(0, p->LoadFromDB());
    EXPECT_EQ(nullptr, p->m_pTask);
    EXPECT_EQ(1u, p->GetProblemState());
    EXPECT_EQ(3u, p->m_Nodes.size());
}

// The facade writes and reads its own file first, then a separate problem reads it, so the data
// must really have passed through the file.
TEST_F(DataBaseTest, FacadeStoresAndReadsThroughTheProblem)
{
    CFEMInputData model;
    model.NodeList.push_back(new CFEMNodeHelper(1, 2.0, 3.0));
    CSoltrane facade;
    facade.CreateNewProblem(&model);
    facade.SetProjectName(folder.File("facade.ovp").c_str());
    facade.SetCheckSum(5u);
    ASSERT_EQ(0, facade.SaveToDB());
    EXPECT_EQ(0, facade.LoadFromDB());
    // The number in the file is still 5, so the same file is now refused with 2.
    facade.SetCheckSum(6u);
    EXPECT_EQ(2, facade.LoadFromDB());
    std::unique_ptr<CFEMProblem> p = MakeEmptyProblem(folder.File("facade.ovp"));
    p->SetCheckSum(5u);
    ASSERT_EQ(0, p->LoadFromDB());
    ASSERT_EQ(1u, p->m_Points.size());
    EXPECT_EQ(3.0, p->m_Points[0]->Y);
}

// One row of the damage table: a change to a good file, an optional cut and the code that loading
// must return.
struct Damage
{
    // Shown in the failure trace. One case is also recognised by this text in the loop below, so
    // that name must match there.
    const char* what;
    // From 14 up the tens name the place: sections 1 to 11, 12 for the settings, 13 for the task.
    // The last digit names the trouble: 4 an early end, 5 counts or lengths that do not fit, 6 a
    // bad section size, 7 a refused value. So 47 is a bad value in section 4. Bad task flags give
    // 134 too. Of the small codes, 8 is the magic, 2 the check value and 9 content that reads but
    // makes no sound problem.
    int code;
    std::function<void(OrzFile&)> change;
    size_t cutAt = 0;   // when not 0: the file is cut to this many bytes (after the change)
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Overwrites a value of the settings block at its offset after the size field.
void PutSetting(OrzFile& f, size_t offset, double value)
{
    Bytes b = Doubles({value});
    std::copy(b.begin(), b.end(), f.settings.begin() + static_cast<std::ptrdiff_t>(offset));
}

// The literal picks the overload: 0 writes four bytes and 0.0 writes eight. The wrong one would
// damage the neighbouring value or leave half of the old one. Neither checks the offset, so offset
// and width together must stay within the block.
void PutSetting(OrzFile& f, size_t offset, int value)
{
    Bytes b = Ints({value});
    std::copy(b.begin(), b.end(), f.settings.begin() + static_cast<std::ptrdiff_t>(offset));
}

// Offset of the size field of section k, counted from 1. It adds 12 bytes of header and, for each
// section before, 8 bytes plus its records. In the tiny model section 4 starts at 12 + 56 + 56 +
// 64 = 188.
size_t SectionStart(const OrzFile& f, int k)
{
    size_t offset = 12;
    for (int i = 1; i < k; ++i)
        offset += 8 + f.sections[i - 1].records.size();
    return offset;
}

TEST_F(DataBaseTest, DamagedFilesGiveTheirCodesAndChangeNothing)
{
    std::unique_ptr<CFEMProblem> model = MakeEmptyProblem(folder.File("d.prj"));
    FillTinyProblem(*model);
    model->SetCheckSum(0x12345678u);
    OrzFile good = TinyFile(*model);
    good.SetSettings(model->m_GlobalUnits, model->m_SolverData, model->m_MeshData, 2, 1, 1, 1);
    good.taskFlag = 1;
    good.taskPresent = true;
    // Two values on purpose: the problem that does the loading holds three, so the length tells
    // whose solution it has afterwards.
    good.taskBlock = Join({Ints({2}), Doubles({1, 2})});

    // Each entry changes a fresh copy of the good file, and the intact one proves that this file
    // loads. A case therefore fails for its own damage and not for that of another.
    std::vector<Damage> cases = {
        {"intact", 0, [](OrzFile&) {}},
        {"other magic", 8, [](OrzFile& f) { f.magic = std::string("ORZ 1.5", 8); }},
        {"magic without its zero byte", 8, [](OrzFile& f) { f.magic = "ORZ 1.4 "; }},
        {"other check value", 2, [](OrzFile& f) { f.check = 0x12345677u; }},
        {"file of five bytes", 8, [](OrzFile&) {}, 5},
        {"file ends after the magic", 2, [](OrzFile&) {}, 8},
        {"file ends after the header", 14, [](OrzFile&) {}, 12},
        {"point section size 0", 16, [](OrzFile& f) { f.S(1).overrideSize = true; f.S(1).size = 0; }},
        {"point section size negative", 16,
         [](OrzFile& f) { f.S(1).overrideSize = true; f.S(1).size = -100; }},
        {"point section beyond the file", 14,
         [](OrzFile& f) { f.S(1).overrideSize = true; f.S(1).size = 0x7FFFFFF0; }},
        {"point not finite", 17,
         [](OrzFile& f) { f.S(1).records = Doubles({0, 0, 1, 0, 0, std::numeric_limits<double>::quiet_NaN()}); }},
        {"segment of kind 3", 27, [](OrzFile& f) { f.S(2).records = Ints({1, 2, 1, 2, 3, 2, 2, 3, 1, 2, 3, 1}); }},
        {"arc with two points", 27, [](OrzFile& f) { f.S(2).records = Ints({1, 2, 1, 2, 2, 2, 2, 3, 1, 2, 3, 1}); }},
        {"segment point 4", 27, [](OrzFile& f) { f.S(2).records = Ints({1, 2, 1, 4, 1, 2, 2, 3, 1, 2, 3, 1}); }},
        {"segment point count past the section", 25,
         [](OrzFile& f) { f.S(2).records = Ints({1, 2, 1, 2, 1, 2, 2, 3, 1, 900, 3, 1}); }},
        {"region records short of the size", 35, [](OrzFile& f) { f.S(3).records.resize(48); }},
        {"region records beyond the count", 35, [](OrzFile& f) { f.S(3).count = 0; }},
        {"file ends inside the mesh nodes", 44, [](OrzFile&) {}, 0},
        {"mesh node count promises more", 45, [](OrzFile& f) { f.S(4).count = 4; }},
        {"mesh node count huge", 45, [](OrzFile& f) { f.S(4).count = 0x7FFFFFFF; }},
        {"mesh node infinite", 47,
         [](OrzFile& f) { f.S(4).records = Doubles({0, 0, std::numeric_limits<double>::infinity(), 0, 0, 1}); }},
        {"element with a repeated corner", 57, [](OrzFile& f) { f.S(5).records = Ints({1, 1, 3, 3}); }},
        {"element region 2", 57, [](OrzFile& f) { f.S(5).records = Ints({2, 1, 2, 3}); }},
        {"element node 0", 57, [](OrzFile& f) { f.S(5).records = Ints({1, 0, 2, 3}); }},
        {"condition of kind 5", 67, [](OrzFile& f) { f.S(6).records = Join({Ints({5, 0, 0, 0}), Ints({4, 0, 0, 0})}); }},
        {"condition function past the section", 65,
         [](OrzFile& f) { f.S(6).records = Join({Ints({1, 1, 50}), Doubles({5}), Ints({0, 0, 4, 0, 0, 0})}); }},
        {"condition function count negative", 65,
         [](OrzFile& f) { f.S(6).records = Join({Ints({1, 1, -1}), Doubles({5}), Ints({0, 0, 4, 0, 0, 0})}); }},
        {"pair with condition index 2", 77, [](OrzFile& f) { f.S(7).records = Ints({1, 0, 2, 2}); }},
        {"pair with condition index -1", 77, [](OrzFile& f) { f.S(7).records = Ints({1, -1, 2, 1}); }},
        {"boundary on segment 4", 87,
         [](OrzFile& f) { f.S(8).records = Ints({1, 4, 2, 1, 2, 2, 2, 2, 2, 3, 0, 3, 2, 3, 1}); }},
        {"boundary node 9", 87,
         [](OrzFile& f) { f.S(8).records = Ints({1, 1, 2, 1, 9, 2, 2, 2, 2, 3, 0, 3, 2, 3, 1}); }},
        {"boundary node count past the section", 85,
         [](OrzFile& f) { f.S(8).records = Ints({1, 1, 2, 1, 2, 2, 2, 2, 2, 3, 0, 3, 99, 3, 1}); }},
        {"curve point 7", 97,
         [](OrzFile& f) { f.S(9).records = Ints({1, 0, 3, 1, 2, 7, 3, 1, 2, 3, 3, 1, 2, 3, 3, 0, 0, 0}); }},
        {"curve segment 0", 97,
         [](OrzFile& f) { f.S(9).records = Ints({1, 0, 3, 1, 2, 3, 3, 0, 2, 3, 3, 1, 2, 3, 3, 0, 0, 0}); }},
        {"curve boundary 4", 97,
         [](OrzFile& f) { f.S(9).records = Ints({1, 0, 3, 1, 2, 3, 3, 1, 2, 3, 3, 1, 2, 4, 3, 0, 0, 0}); }},
        {"curve its own parent", 97,
         [](OrzFile& f) { f.S(9).records = Ints({1, 1, 3, 1, 2, 3, 3, 1, 2, 3, 3, 1, 2, 3, 3, 0, 0, 0}); }},
        {"curve with fewer directions than segments", 97,
         [](OrzFile& f) { f.S(9).records = Ints({1, 0, 3, 1, 2, 3, 3, 1, 2, 3, 3, 1, 2, 3, 2, 0, 0}); }},
        {"region grid-size empty slot", 107, [](OrzFile& f) { f.S(10).records = Ints({0}); }},
        {"region grid-size type 1 with four values", 107,
         [](OrzFile& f) { f.S(10).records = Join({Ints({1, 1, 4}), Doubles({0, 0, 1, 0.1})}); }},
        {"boundary grid-size type 6", 117,
         [](OrzFile& f) { f.S(11).records = Join({Ints({6, 2, 8}), Doubles({0, 0, 1, 0, 0.2, 0.05, 0.3, 0})}); }},
        {"settings size 138", 125, [](OrzFile& f) { f.settingsSize = 138; f.settings.pop_back(); }},
        {"length unit 0", 127, [](OrzFile& f) { PutSetting(f, 40, 0.0); }},
        {"voltage unit -1", 127, [](OrzFile& f) { PutSetting(f, 64, -1.0); }},
        {"angle unit not a number", 127, [](OrzFile& f) { PutSetting(f, 0, kNaN); }},
        {"capacitance unit infinite", 127, [](OrzFile& f) { PutSetting(f, 8, kInf); }},
        {"iterative switch 2", 127, [](OrzFile& f) { PutSetting(f, 72, 2); }},
        {"precision 0", 127, [](OrzFile& f) { PutSetting(f, 76, 0.0); }},
        {"precision -1e-6", 127, [](OrzFile& f) { PutSetting(f, 76, -1e-6); }},
        {"precision not a number", 127, [](OrzFile& f) { PutSetting(f, 76, kNaN); }},
        {"iterations 0", 127, [](OrzFile& f) { PutSetting(f, 84, 0); }},
        {"iterations -5", 127, [](OrzFile& f) { PutSetting(f, 84, -5); }},
        {"adaptive switch -1", 127, [](OrzFile& f) { PutSetting(f, 88, -1); }},
        {"adaptive element limit -1", 127, [](OrzFile& f) { PutSetting(f, 92, -1); }},
        {"adaptive passes -1", 127, [](OrzFile& f) { PutSetting(f, 96, -1); }},
        {"adaptive error not a number", 127, [](OrzFile& f) { PutSetting(f, 100, kNaN); }},
        {"grid-size mode 3", 127, [](OrzFile& f) { PutSetting(f, 108, 3); }},
        {"mesh element limit 0", 127, [](OrzFile& f) { PutSetting(f, 112, 0); }},
        {"mesh element limit -1", 127, [](OrzFile& f) { PutSetting(f, 112, -1); }},
        {"growth ratio 0", 127, [](OrzFile& f) { PutSetting(f, 116, 0.0); }},
        {"growth ratio not a number", 127, [](OrzFile& f) { PutSetting(f, 116, kNaN); }},
        {"mesh density -2", 127, [](OrzFile& f) { PutSetting(f, 124, -2.0); }},
        {"mesh density infinite", 127, [](OrzFile& f) { PutSetting(f, 124, kInf); }},
        {"element order 0", 127, [](OrzFile& f) { PutSetting(f, 132, 0); }},
        {"element order -1", 127, [](OrzFile& f) { PutSetting(f, 132, -1); }},
        {"element order 99", 127, [](OrzFile& f) { PutSetting(f, 132, 99); }},
        {"solved flag 2", 127, [](OrzFile& f) { f.settings[138] = 2; }},
        {"adaptive limits 0 (the solve loop then does not refine)", 0,
         [](OrzFile& f) {
             // Zero is accepted for both adaptive limits, while -1 is refused in the entries
             // above.
             PutSetting(f, 92, 0);
             PutSetting(f, 96, 0);
         }},
        {"element order 4", 0, [](OrzFile& f) { PutSetting(f, 132, 4); }},
        {"task block cut short", 134, [](OrzFile& f) { f.taskBlock.resize(12); }},
        {"file ends at the task flag", 134, [](OrzFile&) {}, 1},
        {"file ends at the task kind", 134, [](OrzFile&) {}, 2},
        {"task flag 2", 134, [](OrzFile& f) { f.taskFlag = 2; }},
        {"task flag -1", 134, [](OrzFile& f) { f.taskFlag = -1; }},
        {"pair on segment 4", 77, [](OrzFile& f) { f.S(7).records = Ints({1, 0, 4, 1}); }},
        {"pair on segment 0", 77, [](OrzFile& f) { f.S(7).records = Ints({0, 0, 2, 1}); }},
        {"task block empty", 134, [](OrzFile& f) { f.taskBlock.clear(); }},
        // Sections that read but describe no sound problem.
        {"element clockwise", 9, [](OrzFile& f) { f.S(5).records = Ints({1, 1, 3, 2}); }},
        {"element repeated", 9,
         [](OrzFile& f) {
             // The second element has the corners 2, 3, 1, which is the first triangle started at
             // another corner, so a plain comparison of the records would not find the repetition.
             f.S(5).count = 2;
             f.S(5).records = Ints({1, 1, 2, 3, 1, 2, 3, 1});
         }},
        {"elements overlapping", 9,
         [](OrzFile& f) {
             // The fourth node is (1, 1). Triangles 1-2-3 and 2-4-3 tile the unit square exactly,
             // and the third, 1-2-4, lies across both. Each element is sound by itself, so the
             // fault appears when they are looked at together.
             f.S(4).count = 4;
             f.S(4).records = Doubles({0, 0, 1, 0, 0, 1, 1, 1});
             f.S(5).count = 3;
             f.S(5).records = Ints({1, 1, 2, 3, 1, 2, 4, 3, 1, 1, 2, 4});
         }},
        {"element of zero area", 9,
         [](OrzFile& f) { f.S(4).records = Doubles({0, 0, 1, 0, 2, 0}); }},
        {"point at 1e300", 9, [](OrzFile& f) { f.S(1).records = Doubles({0, 0, 1, 0, 0, 1e300}); }},
        {"mesh node at 1e300", 9, [](OrzFile& f) { f.S(4).records = Doubles({0, 0, 1, 0, 0, 1e300}); }},
        {"permittivity not a number", 9,
         [](OrzFile& f) { f.S(3).records = Doubles({std::numeric_limits<double>::quiet_NaN(), 1, 0, 0, 0, 0, 0}); }},
        {"condition value not a number", 9,
         [](OrzFile& f) {
             // The record has its proper length and type, so the section reads well and the bad
             // number is found when the whole model is judged: 9, not 67.
             f.S(6).records = Join({Ints({1, 1, 1}), Doubles({std::numeric_limits<double>::quiet_NaN()}),
                                    Ints({0, 0}), Ints({4, 0, 0, 0})});
         }},
        {"elements with the mesh flag 0", 9,
         [](OrzFile& f) { f.settings[f.settings.size() - 3] = 0; }},
        {"mesh flag without elements", 9,
         [](OrzFile& f) {
             // Count and records go together, which keeps the section itself readable. What is
             // left is the contradiction with the mesh flag, which is still 1.
             f.S(5).count = 0;
             f.S(5).records.clear();
         }},
    };
    for (const Damage& d : cases)
    {
        SCOPED_TRACE(d.what);
        OrzFile f = good;
        d.change(f);
        Bytes bytes = f.Encode();
        // Small cut values count back from the end: 1 ends the file at the task flag, 2 at the kind.
        if (d.cutAt == 1)
            bytes.resize(bytes.size() - f.taskBlock.size() - 8);
        else if (d.cutAt == 2)
            bytes.resize(bytes.size() - f.taskBlock.size() - 4);
        else if (d.cutAt)
            bytes.resize(d.cutAt);
        // 20 bytes into section 4 are its size, its count and 12 of the 16 bytes of the first
        // node, so the file stops in the middle of a coordinate.
        if (std::string(d.what) == "file ends inside the mesh nodes")
            bytes.resize(SectionStart(f, 4) + 20);
        WriteAll(folder.File("d.orz"), bytes);

        // A new solved problem for each case, so a load that did change something cannot affect
        // the cases after it.
        std::unique_ptr<CFEMProblem> p = SolvedTiny("d.prj");
        Snapshot before = Snapshot::Take(*p);
        EXPECT_EQ(d.code, p->LoadFromDB());
        // Loading must leave the file as it is, whether it succeeds or not.
        EXPECT_EQ(bytes, ReadAll(folder.File("d.orz")));
        if (d.code != 0)
        {
            EXPECT_TRUE(before == Snapshot::Take(*p));
            EXPECT_EQ(7u, p->GetProblemState());
            ASSERT_NE(nullptr, p->m_pTask);
            // Still the three values solved in memory, not the two from the file.
            EXPECT_EQ(3u, static_cast<BlockTask*>(p->m_pTask)->m_Solution.size());
        }
        else
        {
            // The intact and tolerated cases must have replaced the old solution by the two values
            // of the file.
            EXPECT_EQ(2u, static_cast<BlockTask*>(p->m_pTask)->m_Solution.size());
        }
    }
}
// Every committed results file loads with its own check value, and stays as it was.
TEST_F(DataBaseTest, CommittedResultsFilesLoad)
{
    for (const char* name : {"empty.orz", "rich-solved.orz", "square-plane-task.orz", "tiny-solved.orz"})
    {
        SCOPED_TRACE(name);
        const Bytes bytes = ReadAll(FixturePath(std::string("orz-corpus/") + name));
        // The check value is read from bytes 8 to 11 below, so a shorter fixture has to stop the
        // test here.
        ASSERT_GE(bytes.size(), 12u);
        WriteAll(folder.File("f.orz"), bytes);
        std::unique_ptr<CFEMProblem> p = MakeEmptyProblem(folder.File("f.prj"));
        // Puts the check value together with the low byte first: D4 C3 B2 A1 becomes 0xA1B2C3D4.
        // With any other number the load would return 2.
        p->SetCheckSum(static_cast<unsigned>(bytes[8]) | (static_cast<unsigned>(bytes[9]) << 8) |
                       (static_cast<unsigned>(bytes[10]) << 16) | (static_cast<unsigned>(bytes[11]) << 24));
        EXPECT_EQ(0, p->LoadFromDB());
        EXPECT_TRUE(p->IsConsistent());
        EXPECT_EQ(bytes, ReadAll(folder.File("f.orz")));
    }
}
} // namespace

namespace
{
// With the library's own plane electrostatic task.
class DataBaseFieldTest : public ::testing::Test
{
protected:
    TempFolder folder;
};

// The unit square as two triangles: the bottom at 0 V, the top at 10 V, the
// sides free, so the potential is 10 y.
std::unique_ptr<CFEMProblem> SolvedSquare(const std::string& path)
{
    std::unique_ptr<CFEMProblem> p = MakeEmptyProblem(path);
    p->m_Points = {new CFEMNodeHelper(1, 0, 0), new CFEMNodeHelper(2, 1, 0), new CFEMNodeHelper(3, 1, 1),
                   new CFEMNodeHelper(4, 0, 1)};
    // Segment i + 1 joins point i + 1 to the next one. The remainder leads the last segment from
    // point 4 back to point 1.
    for (int i = 0; i < 4; ++i)
        p->m_Segments.push_back(new CFEMSegmentLine(i + 1, p->m_Points[static_cast<size_t>(i)],
                                                    p->m_Points[static_cast<size_t>((i + 1) % 4)]));
    p->m_Regions = {new CFEMRegion(1, 4.0, 1, 0, 0, 0, 0, 0)};
    for (CFEMNodeHelper* q : p->m_Points)
        p->m_Nodes.push_back(new CFEMNode(q->X, q->Y, q->Number));
    // Takes node indices counted from 0. The element number is the list's length before the push
    // plus one, so it must be worked out first. The nodes are told about their element here by
    // hand.
    auto element = [&](int a, int b, int c) {
        CFEMNode* n[3] = {p->m_Nodes[static_cast<size_t>(a)], p->m_Nodes[static_cast<size_t>(b)],
                          p->m_Nodes[static_cast<size_t>(c)]};
        CFEMElement* e = new CFEMElement(n[0], n[1], n[2], p->m_Regions[0], static_cast<int>(p->m_Elements.size()) + 1);
        p->m_Elements.push_back(e);
        for (CFEMNode* x : n)
            x->ElementList.push_back(e);
    };
    // The diagonal from node 1 to node 3 is shared. Both triangles run counter-clockwise; a
    // clockwise one makes a results file that is refused with 9.
    element(0, 1, 2);
    element(0, 2, 3);
    p->m_BoundConditions = {new CFEMBoundCondition1ord(1, 0.0), new CFEMBoundCondition1ord(2, 10.0)};
    p->m_SegmentBoundConditions = {{1, 0}, {3, 1}};
    for (int i = 0; i < 4; ++i)
    {
        // Index 0 is the bottom and 2 the top; the sides get a null condition and stay free. This
        // has to agree with the segment pairs above.
        CFEMBoundary* b = new CFEMBoundary(i + 1, i == 0 ? p->m_BoundConditions[0]
                                                  : i == 2 ? p->m_BoundConditions[1] : nullptr);
        b->SetSegment(p->m_Segments[static_cast<size_t>(i)]);
        // Both ends of the side, with the same wrap as for the segments: the last boundary has
        // nodes 4 and 1. Node and boundary each list the other.
        for (int k : {i, (i + 1) % 4})
        {
            b->NodeList.push_back(p->m_Nodes[static_cast<size_t>(k)]);
            p->m_Nodes[static_cast<size_t>(k)]->BoundaryList.push_back(b);
        }
        p->m_Boundaries.push_back(b);
    }
    CFEMCurve* curve = new CFEMCurve(p->m_Regions[0], nullptr, 1);
    for (CFEMSegment* s : p->m_Segments)
        curve->AddSegment(s, 0);
    curve->BoundaryList = p->m_Boundaries;
    p->m_Curves = {curve};
    p->m_IsMesh = 1;
    p->SetCheckSum(99u);
    // Tight enough for the check of the potential against 10 y to within 1e-9 further down.
    p->m_SolverData.SetSolverPrecision(1e-14);
    p->AddNewTask(0);
    // Without a task the problem is returned unsolved. The test checks the pointer first and can
    // then say what went wrong.
    if (p->m_pTask)
        p->SolveTask(nullptr);
    return p;
}

// The block written by the library's task is not spelled out byte by byte. The test checks its
// frame and length, then requires that values and energy computed from the loaded solution agree
// bit for bit with the original.
TEST_F(DataBaseFieldTest, SolvedFieldComesBackWithTheSameValues)
{
    std::unique_ptr<CFEMProblem> p = SolvedSquare(folder.File("sq.prj"));
    ASSERT_NE(nullptr, p->m_pTask) << "the factory made no plane electrostatic task";
    ASSERT_EQ(7u, p->GetProblemState());
    ASSERT_EQ(0, p->SaveToDB());
    Bytes first = ReadAll(folder.File("sq.orz"));
    // Framing: task flag 1 and kind 0 after the settings, then the task's own block.
    size_t settingsEnd = 12;
    {
        size_t offset = 12;
        for (int k = 1; k <= 11; ++k)
        {
            // The size field counts what follows it, so the next section is 4 + size further on;
            // an empty section has size 4 and takes 8 bytes. Copying avoids reading an integer
            // from an address that may not be aligned.
            std::int32_t size;
            std::memcpy(&size, &first[offset], 4);
            offset += 4 + static_cast<size_t>(size);
        }
        // The settings take 4 bytes of size and 139 of content.
        settingsEnd = offset + 143;
    }
    ASSERT_LT(settingsEnd + 8, first.size());
    EXPECT_EQ(Ints({1, 0}), Bytes(first.begin() + static_cast<long>(settingsEnd),
                                   first.begin() + static_cast<long>(settingsEnd) + 8));
    // The block in the file is 40 bytes shorter than the size the task reports.
    EXPECT_EQ(static_cast<size_t>(p->m_pTask->GetResultsSize() - 40), first.size() - settingsEnd - 8);

    std::unique_ptr<CFEMProblem> q = MakeEmptyProblem(folder.File("sq.prj"));
    q->SetCheckSum(99u);
    ASSERT_EQ(0, q->LoadFromDB());
    EXPECT_EQ(7u, q->GetProblemState());
    // The points fall in both triangles, and (0.5, 0.5) lies on their shared side. The exact
    // potential is linear, which the elements can represent, so the tolerance covers the solver's
    // error and rounding.
    for (double x : {0.1, 0.5, 0.9})
        for (double y : {0.05, 0.5, 0.75})
        {
            double v = 0.0;
            ASSERT_EQ(1, q->GetValue(0, x, y, v));
            EXPECT_NEAR(10.0 * y, v, 1e-9);
            for (int kind = 0; kind <= 3; ++kind)
            {
                // Different starting values: if a call left its output untouched in both problems,
                // the bits would differ and the comparison would fail.
                double a = -1.0;
                double b = -2.0;
                EXPECT_EQ(p->GetValue(kind, x, y, a), q->GetValue(kind, x, y, b));
                EXPECT_TRUE(SameBits(a, b)) << kind << " " << x << " " << y;
            }
        }
    EXPECT_TRUE(SameBits(p->m_pTask->GetEnergy(0), q->m_pTask->GetEnergy(0)));
    q->SetProjectName(folder.File("sq2.prj").c_str());
    ASSERT_EQ(0, q->SaveToDB());
    // Saving the loaded problem under another name must repeat the file, the task's block
    // included.
    EXPECT_EQ(first, ReadAll(folder.File("sq2.orz")));
}
} // namespace
