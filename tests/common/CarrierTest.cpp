/*
 * Checks the two carriers that take data into and out of a run. The input carrier holds pointers
 * to lists of the caller, copies freely, and answers size queries by taking the smallest value of
 * the functions that apply at a point. The output carrier creates nodes, elements, boundaries,
 * regions and conditions, but its add operations leave its lists alone, so these tests put each
 * result into a unique_ptr. Objects placed in the lists are deleted by ClearData, not by the
 * destructor. Deletions are observed through Counted wrappers, which write their label to one
 * shared DestructionLog, so a test that reads the log clears it first.
 */
#include "Counted.h"

#include "FEMBoundCondition.h"
#include "FEMBoundCondition1ord.h"
#include "FEMBoundCondFunctionConst.h"
#include "FEMBoundConditionEquipotential.h"
#include "FEMBoundary.h"
#include "FEMElement.h"
#include "FEMGridSizeFunction.h"
#include "FEMGridSizeFunction1ord.h"
#include "FEMGridSizeFunctionLine1ord.h"
#include "FEMMeshData.h"
#include "FEMNode.h"
#include "FEMRegion.h"
#include "GridmoraInData.h"
#include "GridmoraOutData.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <vector>

// Checked at compile time. ClearData deletes whatever the lists point to, so two carriers with the
// same pointers would delete each object twice.
static_assert(!std::is_copy_constructible<CGridmoraOutData>::value, "a copied output carrier would share its objects");
static_assert(!std::is_copy_assignable<CGridmoraOutData>::value, "a copied output carrier would share its objects");
static_assert(std::is_copy_constructible<CGridmoraInData>::value, "the input carrier owns nothing and copies");

namespace {

// The region grid-size functions of the minimum cases, created once per test.
struct SizeFunctions
{
    // Type 1 with k = 0 is the constant h0 everywhere.
    CFEMGridSizeFunction1ord all03{0, 0.0, 0.0, 1.0, 0.3, 0.0};
    CFEMGridSizeFunction1ord all02{0, 0.0, 0.0, 1.0, 0.2, 0.0};
    // The first argument is the region number, the fifth h0. With 0.1 this is the smallest of the
    // three constants, so if it leaked into the query of another region the result would drop from
    // 0.2 to 0.1.
    CFEMGridSizeFunction1ord region5{5, 0.0, 0.0, 1.0, 0.1, 0.0};
    // A strip along (0,0)-(10,0) of size 0.01 on the segment; -1 beyond x = 10.
    CFEMGridSizeFunctionLine1ord strip{0, 0.0, 0.0, 10.0, 0.0, 0.0, 0.01, 2.0, 0.0};
    // x0 = y0 = 0, r = 1, h0 = 0.1, k = 0.5: 2.1175 at (3, 4) by the octagonal distance.
    CFEMGridSizeFunction1ord growing{0, 0.0, 0.0, 1.0, 0.1, 0.5};

    // Turns one key character into a pointer to a member of this object, so the object must
    // outlive any list built from the result.
    CFEMGridSizeFunction* Pick(char key)
    {
        switch (key) {
        case 'a': return &all03;
        case 'b': return &all02;
        case '5': return &region5;
        case 's': return &strip;
        case 'g': return &growing;
        default: return nullptr;   // a null entry
        }
    }
};

// One row of the table: the functions in the list, the point and region number asked for, and the
// size that must come back. An expected -1 means that no function gave a size.
struct SizeCase
{
    const char* name;
    const char* functions;   // keys of SizeFunctions::Pick, '-' a null entry
    double x, y;
    int number;
    double expected;
};

class CarrierGridSize : public ::testing::TestWithParam<SizeCase> {};

} // namespace

TEST_P(CarrierGridSize, SmallestSizeOfTheMatchingRegionFunctions)
{
    const SizeCase c = GetParam();
    // Declared before the list and the carrier, which hold only pointers, so it is destroyed after
    // both.
    SizeFunctions functions;
    std::vector<CFEMGridSizeFunction*> list;
    // Entries keep the order of the key string: "-a-b" becomes null, all03, null, all02.
    for (const char* key = c.functions; *key; ++key)
        list.push_back(functions.Pick(*key));

    CGridmoraInData in;
    in.RegionGridSizeList = &list;
    const double x = c.x, y = c.y;
    EXPECT_NEAR(in.GetGridSizeValue(x, y, c.number), c.expected, 1e-12) << c.name;
    // The query must leave the list as long as it was, with null entries still in place.
    EXPECT_EQ(list.size(), std::char_traits<char>::length(c.functions));
}

// For "abs" at x = 11 the candidates are 0.3, 0.2 and -1; a plain minimum would return -1, so that
// value has to be left out and 0.2 wins. For "ga" at (3, 4) they are 2.1175 and 0.3, giving 0.3.
// The generated test names use the index because GoogleTest does not accept the spaces and
// punctuation of the readable names, which appear in the failure message instead.
INSTANTIATE_TEST_SUITE_P(
    MinimumCases, CarrierGridSize,
    ::testing::Values(SizeCase{"empty list", "", 1.0, 1.0, 0, -1.0},
                      SizeCase{"own number wins", "ab5", 1.0, 1.0, 5, 0.1},
                      SizeCase{"other number: functions of 0 only", "ab5", 1.0, 1.0, 7, 0.2},
                      SizeCase{"number 0 asked", "ab5", 1.0, 1.0, 0, 0.2},
                      SizeCase{"only another region's function", "5", 1.0, 1.0, 7, -1.0},
                      SizeCase{"outside a strip: -1 does not count", "abs", 11.0, 0.0, 7, 0.2},
                      SizeCase{"outside a strip alone", "s", 11.0, 0.0, 7, -1.0},
                      SizeCase{"inside the strip", "abs", 5.0, 0.0, 7, 0.01},
                      SizeCase{"null entries are skipped", "-a-b", 1.0, 1.0, 3, 0.2},
                      SizeCase{"evaluated at the point", "ga", 3.0, 4.0, 1, 0.3},
                      SizeCase{"evaluated at the point alone", "g", 3.0, 4.0, 1, 2.1175}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return "case" + std::to_string(info.index); });

TEST(CarrierIn, WithoutARegionListTheSizeIsUnknown)
{
    CGridmoraInData in;
    EXPECT_EQ(in.RegionGridSizeList, nullptr);
    // A missing list gives the same -1 as an empty one, so callers need not tell the two apart.
    EXPECT_EQ(in.GetGridSizeValue(0.0, 0.0, 0), -1.0);
}

TEST(CarrierIn, CopiesShareTheCallersLists)
{
    std::vector<CFEMNodeHelper*> nodes;
    std::vector<CFEMGridSizeFunction*> sizes;
    CGridmoraInData in;
    in.GridmoraMethod = 2;
    in.MeshData.SetOtnMinMax(1.2);
    in.NodeList = &nodes;
    in.RegionGridSizeList = &sizes;

    // Copy construction and assignment are separate operations, so both are exercised and then
    // held to the same expectations.
    CGridmoraInData copy(in);
    CGridmoraInData assigned;
    assigned = in;
    for (const CGridmoraInData* c : {&copy, &assigned}) {
        EXPECT_EQ(c->GridmoraMethod, 2);
        EXPECT_EQ(c->MeshData.GetOtnMinMax(), 1.2);
        EXPECT_EQ(c->MeshData.GetMeshDensity(), 2.0);
        EXPECT_EQ(c->NodeList, &nodes);
        EXPECT_EQ(c->RegionGridSizeList, &sizes);
        // Never set on the source, so the copies must show null too.
        EXPECT_EQ(c->SegmentList, nullptr);
    }
}

TEST(CarrierOut, AddNodeTruncatesTheNumberAndKeepsTheNodeOutOfTheLists)
{
    CGridmoraOutData out;
    // 7.9 rules out rounding, which would give 8. The carrier does not record the node, so the
    // test has to free it.
    std::unique_ptr<CFEMNode> node(out.AddNode(1.5, 2.5, 7.9));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetNumber(), 7);
    EXPECT_EQ(node->GetX(), 1.5);
    EXPECT_EQ(node->GetY(), 2.5);
    EXPECT_TRUE(node->ElementList.empty());
    EXPECT_TRUE(node->BoundaryList.empty());
    // A negative number tells truncation from rounding down, which would give -8.
    std::unique_ptr<CFEMNode> negative(out.AddNode(0.0, 0.0, -7.9));
    EXPECT_EQ(negative->GetNumber(), -7);   // towards zero

    EXPECT_TRUE(out.NodeList.empty());
    EXPECT_TRUE(out.ElementList.empty());
    EXPECT_TRUE(out.BoundaryList.empty());
}

TEST(CarrierOut, AddOperationsCreateWhatTheyAreAskedFor)
{
    CGridmoraOutData out;
    // These locals are declared before the element and boundaries that point to them, and so
    // outlive them.
    CFEMNode a(0.0, 0.0, 1), b(1.0, 0.0, 2), c(0.0, 1.0, 3);
    CFEMBoundConditionEquipotential condition(2);

    std::unique_ptr<CFEMRegion> region(out.AddRegion(4, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0));
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->GetNumber(), 4);
    // Seven different values, so two swapped arguments show up as a mismatch at their index.
    const double expected[7] = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0};
    const double got[7] = {region->GetEps(), region->GetMu(), region->GetSigma(), region->GetLambda(),
                           region->GetSource(), region->GetCoef(), region->GetValue()};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(got[i], expected[i]) << "property " << i;

    std::unique_ptr<CFEMElement> element(out.AddElement(&a, &b, &c, region.get(), 11));
    EXPECT_EQ(element->Node1, &a);
    EXPECT_EQ(element->Node2, &b);
    EXPECT_EQ(element->Node3, &c);
    EXPECT_EQ(element->Region, region.get());
    EXPECT_EQ(element->GetNumber(), 11);
    // Creating an element does not enter it in the element lists of its nodes; that link is left
    // to the caller.
    EXPECT_TRUE(a.ElementList.empty());

    std::unique_ptr<CFEMBoundary> bare(out.AddBoundary(6));
    std::unique_ptr<CFEMBoundary> withCondition(out.AddBoundary(8, &condition));
    EXPECT_EQ(bare->GetNumber(), 6);
    EXPECT_EQ(bare->IsEmptyBoundCond(), 1);
    EXPECT_EQ(withCondition->GetNumber(), 8);
    EXPECT_EQ(withCondition->GetBoundCond(), &condition);
    EXPECT_EQ(withCondition->GetSegment(), nullptr);

    EXPECT_TRUE(out.RegionList.empty());
    EXPECT_TRUE(out.BoundaryList.empty());
    EXPECT_TRUE(out.ElementList.empty());
}

TEST(CarrierOut, CopiedRegionIsIndependentOfItsOriginal)
{
    CGridmoraOutData out;
    auto original = std::make_unique<CFEMRegion>(3, 2.5, 1.0, 0.0, 0.0, 1e-9, 0.0, 0.0);
    std::unique_ptr<CFEMRegion> copy(out.AddRegion(original.get()));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy.get(), original.get());
    // The original is changed and then destroyed before the copy is read, so a copy that still
    // leaned on it would show 9.0 or read freed memory.
    original->SetEps(9.0);
    original.reset();
    EXPECT_EQ(copy->GetNumber(), 3);
    EXPECT_EQ(copy->GetEps(), 2.5);
    EXPECT_EQ(copy->GetSource(), 1e-9);

    EXPECT_EQ(out.AddRegion(nullptr), nullptr);
}

TEST(CarrierOut, EachAddedConditionIsANewCloneOwnedByTheCaller)
{
    CGridmoraOutData out;
    CFEMBoundCondFunctionConst value(12.5);
    CFEMBoundCondition1ord condition(3, &value);

    // Cloning the same source twice shows that each call makes a new object and does not hand out
    // an earlier clone.
    std::unique_ptr<CFEMBoundCondition> first(out.AddBoundCondition(&condition));
    std::unique_ptr<CFEMBoundCondition> second(out.AddBoundCondition(&condition));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(first.get(), static_cast<CFEMBoundCondition*>(&condition));
    for (CFEMBoundCondition* clone : {first.get(), second.get()}) {
        EXPECT_EQ(clone->GetType(), 1);
        EXPECT_EQ(clone->GetNumber(), 3);
        EXPECT_EQ(clone->GetValue(0.0, 0.0, 0.5), 12.5);
        // The value function is cloned along with the condition, so neither clone depends on the
        // function held by the source.
        EXPECT_NE(clone->GetValueFunction(), condition.GetValueFunction());
    }
    EXPECT_TRUE(out.BoundCondList.empty());
    EXPECT_EQ(out.AddBoundCondition(nullptr), nullptr);
}

TEST(CarrierOut, DestructionNeverFreesTheObjectsInItsLists)
{
    DestructionLog().clear();
    auto node = std::make_unique<Counted<CFEMNode>>("node", 1.0, 2.0, 1);
    auto element = std::make_unique<Counted<CFEMElement>>("element", node.get(), node.get(), node.get(), nullptr, 1);
    auto boundary = std::make_unique<Counted<CFEMBoundary>>("boundary", 1);
    auto region = std::make_unique<Counted<CFEMRegion>>("region", 1, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    auto condition = std::make_unique<Counted<CFEMBoundConditionEquipotential>>("condition", 1);
    {
        // The inner scope runs the destructor of the carrier while the unique_ptrs still own the
        // objects; any label in the log afterwards could only come from the carrier.
        CGridmoraOutData out;
        out.NodeList.push_back(node.get());
        out.ElementList.push_back(element.get());
        out.BoundaryList.push_back(boundary.get());
        out.RegionList.push_back(region.get());
        out.BoundCondList.push_back(condition.get());
        out.SegmentBoundCondList.push_back({1, 0});
    }
    EXPECT_TRUE(DestructionLog().empty());
    // Still alive and intact: the sanitizers would report a freed object here.
    EXPECT_EQ(node->GetX(), 1.0);
    EXPECT_EQ(element->Node1, node.get());
    EXPECT_EQ(boundary->GetNumber(), 1);
    EXPECT_EQ(region->GetEps(), 1.0);
    EXPECT_EQ(condition->GetType(), 4);
}

TEST(CarrierOut, ClearDataDeletesEveryObjectOnceAndSkipsNullEntries)
{
    DestructionLog().clear();
    CGridmoraOutData out;
    // Allocated with plain new because ClearData takes over the deletion. The list holds CFEMNode
    // pointers, so the label is logged only if the destructor is virtual.
    out.NodeList = {new Counted<CFEMNode>("node", 0.0, 0.0, 1), nullptr, new Counted<CFEMNode>("node", 1.0, 0.0, 2)};
    // The node list must be filled first, since the element takes its nodes from entries 0 and 2;
    // entry 1 is the null one.
    out.ElementList = {nullptr, new Counted<CFEMElement>("element", out.NodeList[0], out.NodeList[2], nullptr, nullptr, 1)};
    out.BoundaryList = {new Counted<CFEMBoundary>("boundary", 1), nullptr};
    out.RegionList = {new Counted<CFEMRegion>("region", 1, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0), nullptr};
    out.BoundCondList = {nullptr, new Counted<CFEMBoundConditionEquipotential>("condition", 1)};
    out.SegmentBoundCondList = {{1, 1}, {2, 1}};

    out.ClearData();
    // Pins the order as well as the count: the element goes before the nodes it points to, and
    // each null entry leaves no label.
    const std::vector<std::string> expected = {"element", "node", "node", "region", "boundary", "condition"};
    EXPECT_EQ(DestructionLog(), expected);
    EXPECT_TRUE(out.NodeList.empty());
    EXPECT_TRUE(out.ElementList.empty());
    EXPECT_TRUE(out.BoundaryList.empty());
    EXPECT_TRUE(out.RegionList.empty());
    EXPECT_TRUE(out.BoundCondList.empty());
    EXPECT_TRUE(out.SegmentBoundCondList.empty());

    // Had the first call left old pointers in the lists, this one would delete them again and
    // lengthen the log.
    out.ClearData();   // nothing left to delete
    EXPECT_EQ(DestructionLog(), expected);
}

TEST(CarrierOut, DeleteOperationsFreeWithoutTouchingTheLists)
{
    DestructionLog().clear();
    CGridmoraOutData out;
    CFEMNode* node = new Counted<CFEMNode>("node", 0.0, 0.0, 1);
    out.NodeList.push_back(node);
    out.DeleteNode(node);
    EXPECT_EQ(out.NodeList.size(), 1u);   // the caller removes the entry
    // The remaining entry points to freed memory, so it is dropped before anything can follow it.
    out.NodeList.clear();

    // These objects were never in a list, which shows that the delete operations do not need an
    // entry to work.
    out.DeleteElement(new Counted<CFEMElement>("element"));
    out.DeleteBoundary(new Counted<CFEMBoundary>("boundary", 2));
    out.DeleteRegion(new Counted<CFEMRegion>("region"));
    out.DeleteBoundCondition(new Counted<CFEMBoundConditionEquipotential>("condition", 1));
    const std::vector<std::string> expected = {"node", "element", "boundary", "region", "condition"};
    EXPECT_EQ(DestructionLog(), expected);

    // Null is accepted by all five operations and adds nothing to the log.
    out.DeleteNode(nullptr);
    out.DeleteElement(nullptr);
    out.DeleteBoundary(nullptr);
    out.DeleteRegion(nullptr);
    out.DeleteBoundCondition(nullptr);
    EXPECT_EQ(DestructionLog(), expected);
}
