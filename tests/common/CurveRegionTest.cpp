/*
 * Pins down with GoogleTest how property functions, regions and curves behave: who owns what, how
 * copies are made, and how a curve is put in order. A region is expected to own clones of its
 * functions, so those tests count deletions and free sources early, while a curve holds plain
 * pointers that Geometry must keep alive. Curve tests build nodes, then segments, then a curve
 * through AddSegment, and finally compare its parallel segment and direction lists. SetCCW is
 * expected to return 1 for a chain already counter-clockwise, 0 for one it had to reverse, and -1
 * for a refusal that leaves the lists alone.
 */
#include "FEMCurve.h"
#include "FEMFunction.h"
#include "FEMFunctionConst.h"
#include "FEMNodeHelper.h"
#include "FEMRegion.h"
#include "FEMSegment.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <type_traits>
#include <vector>

// A region owns its property functions: copying one by value would share them.
static_assert(!std::is_copy_constructible<CFEMRegion>::value, "");
static_assert(!std::is_copy_assignable<CFEMRegion>::value, "");
// Curves own nothing, so their copies are plain.
static_assert(std::is_copy_constructible<CFEMCurve>::value, "");

namespace {

// Property getters of a region, in the order of its constructor.
double Property(CFEMRegion& r, int i)
{
    switch (i)
    {
    case 0: return r.GetEps();
    case 1: return r.GetMu();
    case 2: return r.GetSigma();
    case 3: return r.GetLambda();
    case 4: return r.GetSource();
    case 5: return r.GetCoef();
    case 6: return r.GetValue();
    }
    // Reached only for an index outside 0 to 6. No test expects -1, so a bad index fails the
    // comparison.
    return -1.0;
}

// Same index order as Property, through the overloads that take a position. With constant
// functions both forms must give the same number at any point.
double PropertyAt(CFEMRegion& r, int i, double x, double y)
{
    switch (i)
    {
    case 0: return r.GetEps(x, y);
    case 1: return r.GetMu(x, y);
    case 2: return r.GetSigma(x, y);
    case 3: return r.GetLambda(x, y);
    case 4: return r.GetSource(x, y);
    case 5: return r.GetCoef(x, y);
    case 6: return r.GetValue(x, y);
    }
    return -1.0;
}

// Uses the setter overload that takes a plain number. An index outside 0 to 6 changes nothing.
void SetProperty(CFEMRegion& r, int i, double v)
{
    switch (i)
    {
    case 0: r.SetEps(v); break;
    case 1: r.SetMu(v); break;
    case 2: r.SetSigma(v); break;
    case 3: r.SetLambda(v); break;
    case 4: r.SetSource(v); break;
    case 5: r.SetCoef(v); break;
    case 6: r.SetValue(v); break;
    }
}

// The type of the third argument picks the overload: a function pointer lands here, a double in
// the version above. Ownership of f stays with the caller.
void SetProperty(CFEMRegion& r, int i, CFEMFunction* f)
{
    switch (i)
    {
    case 0: r.SetEps(f); break;
    case 1: r.SetMu(f); break;
    case 2: r.SetSigma(f); break;
    case 3: r.SetLambda(f); break;
    case 4: r.SetSource(f); break;
    case 5: r.SetCoef(f); break;
    case 6: r.SetValue(f); break;
    }
}

// Points and segments of a test geometry; the curve under test only refers to them.
struct Geometry
{
    // Nodes are declared before segments, so the segments are destroyed first and never outlive
    // the nodes they were built from. Holding them through unique_ptr keeps the raw pointers
    // handed out valid when the vectors grow.
    std::vector<std::unique_ptr<CFEMNodeHelper>> nodes;
    std::vector<std::unique_ptr<CFEMSegment>> segments;

    CFEMNodeHelper* Node(double x, double y)
    {
        // Numbers start at 1 and follow creation order, because the size is read before the new
        // entry exists. The repointing test relies on this to match objects by number.
        nodes.emplace_back(new CFEMNodeHelper(static_cast<int>(nodes.size()) + 1, x, y));
        return nodes.back().get();
    }
    CFEMSegment* Line(CFEMNodeHelper* a, CFEMNodeHelper* b)
    {
        // Segments have their own numbering, also from 1, so a node and a segment may share a
        // number.
        segments.emplace_back(new CFEMSegmentLine(static_cast<int>(segments.size()) + 1, a, b));
        return segments.back().get();
    }
    // The order is start, a point on the arc, end. The middle point decides which of the two arcs
    // between the ends is meant.
    CFEMSegment* Arc(CFEMNodeHelper* a, CFEMNodeHelper* m, CFEMNodeHelper* b)
    {
        segments.emplace_back(new CFEMSegmentArc(static_cast<int>(segments.size()) + 1, a, m, b));
        return segments.back().get();
    }
};

// Adds the segments in the given order, all with direction 0, so a test can tell what SetCCW
// changed. The returned curve only points to the segments; their Geometry must outlive it.
CFEMCurve CurveOf(const std::vector<CFEMSegment*>& segments)
{
    CFEMCurve curve;
    for (CFEMSegment* s : segments)
        curve.AddSegment(s, 0);
    return curve;
}

} // namespace

TEST(FEMFunction, ConstantValueAndClone)
{
    CFEMFunctionConst f(3.5);
    EXPECT_EQ(f.GetType(), 1);
    EXPECT_EQ(f.GetValue(0.0, 0.0), 3.5);
    EXPECT_EQ(f.GetValue(-8.0, 1e6), 3.5);
    // The clone belongs to the caller, so the unique_ptr frees it.
    std::unique_ptr<CFEMFunction> clone(f.Clone());
    EXPECT_EQ(clone->GetType(), 1);
    EXPECT_EQ(clone->GetValue(1.0, 2.0), 3.5);
    EXPECT_EQ(CFEMFunctionConst().GetValue(1.0, 1.0), 0.0);
    CFEMFunctionConst g(f);
    CFEMFunctionConst h;
    h = f;
    EXPECT_EQ(g.GetValue(0, 0), 3.5);
    EXPECT_EQ(h.GetValue(0, 0), 3.5);
}

TEST(FEMRegion, PropertiesInConstructorOrder)
{
    // The first argument is the region's number, the other seven are the properties. Their values
    // all differ, so two properties swapped in a getter or the constructor would show up.
    CFEMRegion r(6, 3.5, 2.0, 0.25, 4.0, -1.5, 7.0, 9.0);
    const double expected[] = {3.5, 2.0, 0.25, 4.0, -1.5, 7.0, 9.0};
    EXPECT_EQ(r.GetNumber(), 6);
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ(Property(r, i), expected[i]) << i;
        EXPECT_EQ(PropertyAt(r, i, 12.0, -3.0), expected[i]) << i;
    }
    r.SetNumber(8);
    EXPECT_EQ(r.GetNumber(), 8);
}

TEST(FEMRegion, SettersReplaceOneProperty)
{
    for (int i = 0; i < 7; ++i)
    {
        SCOPED_TRACE(i);
        // A fresh region for each i, with property j starting at 1 + j. For i = 2 the region must
        // then read 1, 2, 22, 4, 5, 6, 7, which catches a setter that writes to the wrong
        // property.
        CFEMRegion r(1, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0);
        SetProperty(r, i, 20.0 + i);
        for (int j = 0; j < 7; ++j)
        {
            const double want = j == i ? 20.0 + i : 1.0 + j;
            EXPECT_EQ(Property(r, j), want);
            EXPECT_EQ(PropertyAt(r, j, 0.5, 0.5), want);
        }

        // A given function is cloned; the caller keeps and frees its own.
        auto* f = new CFEMFunctionConst(-4.0);
        SetProperty(r, i, f);
        // Deleted before the value is read back, so the read below depends on the region holding
        // its own clone.
        delete f;
        EXPECT_EQ(Property(r, i), -4.0);

        // Null leaves the property without a function, which reads as 0.
        SetProperty(r, i, static_cast<CFEMFunction*>(nullptr));
        EXPECT_EQ(Property(r, i), 0.0);
        EXPECT_EQ(PropertyAt(r, i, 1.0, 1.0), 0.0);
        // Setting a number must also work when the property has no function to replace.
        SetProperty(r, i, 2.5);
        EXPECT_EQ(Property(r, i), 2.5);
    }
}

// A property function that counts its clones and deletions.
class CountingFunction : public CFEMFunction
{
public:
    // The counters belong to the test and are written by every clone's destructor, so they must
    // outlive all regions that hold a clone.
    CountingFunction(double value, int* clones, int* deletions)
        : m_value(value), m_clones(clones), m_deletions(deletions)
    {
    }
    ~CountingFunction() override { ++*m_deletions; }
    int GetType() override { return 1; }
    double GetValue(double, double) override { return m_value; }
    CFEMFunction* Clone() override
    {
        ++*m_clones;
        // The clone shares the counters of its source, so the totals cover the original and all
        // its descendants.
        return new CountingFunction(m_value, m_clones, m_deletions);
    }

private:
    double m_value;
    int* m_clones;
    int* m_deletions;
};

// Derived region that exposes its Eps function, to hand it back to its own setter.
class ExposedRegion : public CFEMRegion
{
public:
    using CFEMRegion::CFEMRegion;
    // Gives out the region's own pointer without ownership. It dangles once the property is
    // replaced or the region is destroyed.
    CFEMFunction* EpsFunction() { return Eps; }
};

TEST(FEMRegion, SettersCloneOnceAndIgnoreTheCurrentFunction)
{
    // Declared outside the inner block so that the destructors running at its end can still count.
    // By then there are 3 clones and 1 deletion; the copy's clone, f itself and the clone held by
    // r bring the deletions to 4, which is clones + 1.
    int clones = 0;
    int deletions = 0;
    {
        ExposedRegion r(1, 3.5, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0);
        CFEMFunction* own = r.EpsFunction();
        r.SetEps(own);  // its own current function: nothing changes
        EXPECT_EQ(r.EpsFunction(), own);
        EXPECT_EQ(r.GetEps(), 3.5);

        CountingFunction f(3.0, &clones, &deletions);
        r.SetEps(&f);
        EXPECT_EQ(clones, 1);
        EXPECT_EQ(deletions, 0);
        EXPECT_EQ(r.GetEps(), 3.0);
        CFEMFunction* stored = r.EpsFunction();
        // Handing back the stored pointer must do nothing: a setter that deleted its current
        // function first would then clone freed memory.
        r.SetEps(stored);
        EXPECT_EQ(clones, 1);
        EXPECT_EQ(deletions, 0);
        EXPECT_EQ(r.EpsFunction(), stored);

        // The value is equal, but f is not the stored object, so the setter is expected to compare
        // identity and not value.
        r.SetEps(&f);  // another object: the stored clone is replaced
        EXPECT_EQ(clones, 2);
        EXPECT_EQ(deletions, 1);
        CFEMRegion copy(&r);
        // Only Eps holds a counting function, so copying the region adds exactly one clone.
        EXPECT_EQ(clones, 3);
        EXPECT_EQ(copy.GetEps(), 3.0);
    }
    // Every clone is deleted with its region; the caller's own object by the caller.
    EXPECT_EQ(deletions, clones + 1);
}

TEST(FEMRegion, PointerCopyIsIndependent)
{
    auto* source = new CFEMRegion(3, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0);
    auto* copy = new CFEMRegion(source);
    EXPECT_EQ(copy->GetNumber(), 3);
    copy->SetEps(10.0);
    // The copy dies first and the source is read afterwards; a function shared by the two would
    // already be freed.
    delete copy;
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Property(*source, i), 1.0 + i);
    CFEMRegion second(source);
    // The reverse order: here the source dies before the second copy is read.
    delete source;
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Property(second, i), 1.0 + i);
}

TEST(FEMRegion, DefaultRegionHasNoFunctions)
{
    CFEMRegion empty;
    EXPECT_EQ(empty.GetNumber(), 0);
    CFEMRegion copy(&empty);
    // The cast gives the null the type the pointer constructor takes. A null source is expected to
    // give the same result as the default constructor.
    CFEMRegion fromNull(static_cast<CFEMRegion*>(nullptr));
    for (CFEMRegion* r : {&empty, &copy, &fromNull})
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(Property(*r, i), 0.0);
}

TEST(FEMCurve, ConstructorsAndAddSegment)
{
    CFEMCurve empty;
    EXPECT_TRUE(empty.NodeList.empty());
    EXPECT_TRUE(empty.SegmentList.empty());
    EXPECT_TRUE(empty.BoundaryList.empty());
    EXPECT_TRUE(empty.DirectionList.empty());
    EXPECT_EQ(empty.Region, nullptr);
    EXPECT_EQ(empty.Parent, nullptr);
    EXPECT_EQ(empty.GetNumber(), 0);

    CFEMRegion region(2, 1, 1, 0, 0, 0, 0, 0);
    // The arguments are region, parent and number; both pointers are expected to be stored as they
    // are.
    CFEMCurve curve(&region, &empty, 5);
    EXPECT_EQ(curve.Region, &region);
    EXPECT_EQ(curve.Parent, &empty);
    EXPECT_EQ(curve.GetNumber(), 5);

    Geometry g;
    CFEMNodeHelper* a = g.Node(0, 0);
    CFEMNodeHelper* b = g.Node(1, 0);
    CFEMNodeHelper* c = g.Node(2, 0);
    CFEMNodeHelper* m = g.Node(1.0, -1.0);
    // Two lines sharing a node give three nodes, not four.
    curve.AddSegment(g.Line(a, b), 0);
    curve.AddSegment(g.Line(b, c), 1);
    EXPECT_EQ(curve.NodeList, (std::vector<CFEMNodeHelper*>{a, b, c}));
    // An arc adds its middle node; its ends are already there.
    curve.AddSegment(g.Arc(c, m, a), 0);
    EXPECT_EQ(curve.NodeList.size(), 4u);
    EXPECT_EQ(curve.NodeList[3], m);
    EXPECT_EQ(curve.SegmentList.size(), 3u);
    // The directions are stored exactly as passed to AddSegment, one for each segment and in the
    // same order.
    EXPECT_EQ(curve.DirectionList, (std::vector<int>{0, 1, 0}));
    // A null segment must add nothing, otherwise the segment and direction lists would no longer
    // line up.
    curve.AddSegment(nullptr, 0);
    EXPECT_EQ(curve.SegmentList.size(), 3u);

    curve.SetNumber(9);
    EXPECT_EQ(curve.GetNumber(), 9);
}

TEST(FEMCurve, CopyCurveAppends)
{
    Geometry g;
    CFEMNodeHelper* a = g.Node(0, 0);
    CFEMNodeHelper* b = g.Node(1, 0);
    CFEMNodeHelper* c = g.Node(1, 1);
    CFEMRegion region(4, 1, 1, 0, 0, 0, 0, 0);
    CFEMCurve parent;
    CFEMCurve other(&region, &parent, 4);
    other.AddSegment(g.Line(b, c), 1);

    CFEMCurve curve;
    curve.AddSegment(g.Line(a, b), 0);
    // Region, parent and number are taken over from the other curve, while the lists grow at the
    // end.
    curve.CopyCurve(&other);
    EXPECT_EQ(curve.Region, &region);
    EXPECT_EQ(curve.Parent, &parent);
    EXPECT_EQ(curve.GetNumber(), 4);
    // The line a-b was created second, hence index 1, but it was in the curve first. In the node
    // list b then appears twice, because this copy does not filter duplicates as AddSegment does.
    EXPECT_EQ(curve.SegmentList, (std::vector<CFEMSegment*>{g.segments[1].get(), g.segments[0].get()}));
    EXPECT_EQ(curve.NodeList, (std::vector<CFEMNodeHelper*>{a, b, b, c}));  // appended as they are
    EXPECT_EQ(curve.DirectionList, (std::vector<int>{0, 1}));
    curve.CopyCurve(nullptr);
    EXPECT_EQ(curve.SegmentList.size(), 2u);

    // The copy constructor copies pointers only.
    CFEMCurve copy(curve);
    EXPECT_EQ(copy.SegmentList, curve.SegmentList);
    EXPECT_EQ(copy.Region, &region);
    CFEMCurve assigned;
    assigned = curve;
    EXPECT_EQ(assigned.NodeList, curve.NodeList);
    EXPECT_EQ(assigned.GetNumber(), 4);
}

TEST(FEMCurve, RepointingCopyMatchesByNumber)
{
    // Source model.
    Geometry src;
    CFEMNodeHelper* a = src.Node(0, 0);
    CFEMNodeHelper* b = src.Node(1, 0);
    CFEMNodeHelper* c = src.Node(0, 1);
    CFEMRegion srcRegion(2, 1, 1, 0, 0, 0, 0, 0);
    CFEMCurve srcParent(nullptr, nullptr, 1);
    CFEMCurve source(&srcRegion, &srcParent, 3);
    source.AddSegment(src.Line(a, b), 0);
    source.AddSegment(src.Line(b, c), 0);
    source.AddSegment(src.Line(c, a), 1);
    // Makes the source's BoundaryList non-empty, so that the empty list expected on the copy means
    // something.
    source.BoundaryList.push_back(nullptr);

    // Target lists: same numbers, other objects; duplicate numbers show first/last matching.
    Geometry dst;
    dst.Node(0, 0);
    dst.Node(1, 0);
    dst.Node(0, 1);
    CFEMNodeHelper* extra1 = dst.Node(5, 5);
    // The target nodes are now numbered 1, 2, 3, 1, so source node 1 could match index 0 or 3;
    // index 0 is expected.
    extra1->SetNumber(1);  // a later node numbered 1: nodes take the first match
    std::vector<CFEMNodeHelper*> nodes;
    for (auto& n : dst.nodes)
        nodes.push_back(n.get());
    dst.Line(nodes[0], nodes[1]);
    dst.Line(nodes[1], nodes[2]);
    dst.Line(nodes[2], nodes[0]);
    dst.Line(nodes[2], nodes[0]);
    // The target segments are now numbered 1, 2, 3, 3, so source segment 3 must resolve to index
    // 3.
    dst.segments.back()->SetNumber(3);  // a later segment numbered 3: segments take the last match
    std::vector<CFEMSegment*> segments;
    for (auto& s : dst.segments)
        segments.push_back(s.get());
    // Both r1 and r2 carry the number 2 of the source region. The last match is expected, as with
    // the parents p1 and p2 below, which share number 1.
    CFEMRegion r1(2, 0, 0, 0, 0, 0, 0, 0), r2(2, 0, 0, 0, 0, 0, 0, 0), r3(5, 0, 0, 0, 0, 0, 0, 0);
    std::vector<CFEMRegion*> regions{&r1, &r2, &r3};
    CFEMCurve p1(nullptr, nullptr, 1), p2(nullptr, nullptr, 1), p3(nullptr, nullptr, 2);
    std::vector<CFEMCurve*> curves{&p1, &p2, &p3};

    CFEMCurve copy(&source, &nodes, &segments, &regions, &curves);
    EXPECT_EQ(copy.Region, &r2);
    EXPECT_EQ(copy.Parent, &p2);
    EXPECT_EQ(copy.GetNumber(), 3);
    EXPECT_EQ(copy.NodeList, (std::vector<CFEMNodeHelper*>{nodes[0], nodes[1], nodes[2]}));
    EXPECT_EQ(copy.SegmentList, (std::vector<CFEMSegment*>{segments[0], segments[1], segments[3]}));
    EXPECT_EQ(copy.DirectionList, (std::vector<int>{0, 0, 1}));
    EXPECT_TRUE(copy.BoundaryList.empty());

    // Without matches: no region, no parent, unmatched segments left out with their directions.
    std::vector<CFEMSegment*> some{segments[1]};
    std::vector<CFEMRegion*> noRegions;
    // Only segment 2 has a counterpart here. Its direction must come along from the same position
    // in the source, so the two lists stay parallel. A null curve list is accepted and leaves the
    // parent null.
    CFEMCurve partial(&source, &nodes, &some, &noRegions, nullptr);
    EXPECT_EQ(partial.Region, nullptr);
    EXPECT_EQ(partial.Parent, nullptr);
    EXPECT_EQ(partial.SegmentList, (std::vector<CFEMSegment*>{segments[1]}));
    EXPECT_EQ(partial.DirectionList, (std::vector<int>{0}));

    CFEMCurve fromNull(nullptr, &nodes, &segments, &regions, &curves);
    EXPECT_TRUE(fromNull.SegmentList.empty());
    EXPECT_EQ(fromNull.GetNumber(), 0);
}

namespace {

// Snapshot of the three lists SetCCW may rewrite. The vectors are copied, so later changes to the
// curve do not reach it.
struct CurveState
{
    std::vector<CFEMNodeHelper*> nodes;
    std::vector<CFEMSegment*> segments;
    std::vector<int> directions;
};

CurveState StateOf(const CFEMCurve& c)
{
    // Filled by position, so this order must follow the member order of CurveState.
    return {c.NodeList, c.SegmentList, c.DirectionList};
}

void ExpectUnchanged(const CFEMCurve& c, const CurveState& s)
{
    EXPECT_EQ(c.NodeList, s.nodes);
    EXPECT_EQ(c.SegmentList, s.segments);
    EXPECT_EQ(c.DirectionList, s.directions);
}

} // namespace

TEST(FEMCurve, SetCCWOnTriangles)
{
    Geometry g;
    CFEMNodeHelper* a = g.Node(0, 0);
    CFEMNodeHelper* b = g.Node(0, 1);
    CFEMNodeHelper* c = g.Node(1, 0);
    // a -> b -> c runs clockwise.
    CFEMSegment* ab = g.Line(a, b);
    CFEMSegment* bc = g.Line(b, c);
    CFEMSegment* ca = g.Line(c, a);
    CFEMCurve clockwise = CurveOf({ab, bc, ca});
    // Reversing a clockwise chain takes two steps together: the segment order is turned round and
    // each direction flips, here from 0 to 1. Doing only one of them would break the chain.
    EXPECT_EQ(clockwise.SetCCW(), 0);
    EXPECT_EQ(clockwise.SegmentList, (std::vector<CFEMSegment*>{ca, bc, ab}));
    EXPECT_EQ(clockwise.DirectionList, (std::vector<int>{1, 1, 1}));
    // The nodes follow the new segment order, each listed when first met: ca brings c and a, then
    // bc brings b.
    EXPECT_EQ(clockwise.NodeList, (std::vector<CFEMNodeHelper*>{c, a, b}));

    // p -> q -> r runs counter-clockwise; the lines are pq, pr, qr.
    CFEMNodeHelper* p = g.Node(0, 0);
    CFEMNodeHelper* q = g.Node(1, 0);
    CFEMNodeHelper* r = g.Node(0, 1);
    CFEMSegment* pq = g.Line(p, q);
    CFEMSegment* pr = g.Line(p, r);
    CFEMSegment* qr = g.Line(q, r);
    CFEMCurve ccw = CurveOf({pq, pr, qr});
    EXPECT_EQ(ccw.SetCCW(), 1);
    // From q the walk needs qr, so it moves ahead of pr. The last step r to p runs against pr,
    // which gives it direction 1.
    EXPECT_EQ(ccw.SegmentList, (std::vector<CFEMSegment*>{pq, qr, pr}));
    EXPECT_EQ(ccw.DirectionList, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(ccw.NodeList, (std::vector<CFEMNodeHelper*>{p, q, r}));

    // Once oriented, a second call keeps everything.
    const CurveState s = StateOf(ccw);
    EXPECT_EQ(ccw.SetCCW(), 1);
    ExpectUnchanged(ccw, s);
}

TEST(FEMCurve, SetCCWOrdersAShuffledSquare)
{
    Geometry g;
    CFEMNodeHelper* a = g.Node(0, 0);
    CFEMNodeHelper* b = g.Node(1, 0);
    CFEMNodeHelper* c = g.Node(1, 1);
    CFEMNodeHelper* d = g.Node(0, 1);
    CFEMSegment* ab = g.Line(a, b);
    CFEMSegment* dc = g.Line(d, c);   // stored against the walk
    CFEMSegment* bc = g.Line(b, c);
    CFEMSegment* ad = g.Line(a, d);
    CFEMCurve curve = CurveOf({ab, dc, ad, bc});
    EXPECT_EQ(curve.SetCCW(), 1);
    // The walk a, b, c, d, a starts with the first segment given. At b only bc continues it, and
    // both dc and ad are then passed from end to start, hence the two 1s.
    EXPECT_EQ(curve.SegmentList, (std::vector<CFEMSegment*>{ab, bc, dc, ad}));
    EXPECT_EQ(curve.DirectionList, (std::vector<int>{0, 0, 1, 1}));
}

TEST(FEMCurve, SetCCWWithArcs)
{
    Geometry g;
    // Upper half disc: arc from (1,0) over (0,1) to (-1,0), bottom split at the origin.
    CFEMNodeHelper* p = g.Node(1, 0);
    CFEMNodeHelper* m = g.Node(0, 1);
    CFEMNodeHelper* q = g.Node(-1, 0);
    // All three end points p, o and q lie on y = 0 and enclose no area by themselves; only the
    // arc's bulge makes this outline clockwise or counter-clockwise.
    CFEMNodeHelper* o = g.Node(0, 0);
    CFEMSegment* arc = g.Arc(p, m, q);
    CFEMSegment* oq = g.Line(o, q);
    CFEMSegment* po = g.Line(p, o);
    // Walk o -> q, then the arc backwards q -> m -> p, then p -> o: clockwise.
    CFEMCurve curve = CurveOf({oq, arc, po});
    EXPECT_EQ(curve.SetCCW(), 0);
    EXPECT_EQ(curve.SegmentList, (std::vector<CFEMSegment*>{po, arc, oq}));
    // The walk as given has directions 0, 1, 0; reversed and flipped it becomes 1, 0, 1, with the
    // arc running forwards.
    EXPECT_EQ(curve.DirectionList, (std::vector<int>{1, 0, 1}));

    // Two quarter arcs meeting at the lowest point (0,0) of a bowl closed by a line at y = 1;
    // the orientation there is judged along the arcs.
    CFEMNodeHelper* left = g.Node(-1, 1);
    // Both arcs lie on the circle of radius 1 about (0, 1); this point is at 225 degrees and mr at
    // 315. At the bottom both arcs are tangent to y = 0.
    CFEMNodeHelper* ml = g.Node(-std::sqrt(0.5), 1 - std::sqrt(0.5));
    CFEMNodeHelper* bottom = g.Node(0, 0);
    CFEMNodeHelper* mr = g.Node(std::sqrt(0.5), 1 - std::sqrt(0.5));
    CFEMNodeHelper* right = g.Node(1, 1);
    CFEMSegment* a1 = g.Arc(left, ml, bottom);
    CFEMSegment* a2 = g.Arc(bottom, mr, right);
    CFEMSegment* top = g.Line(left, right);
    CFEMCurve bowl = CurveOf({a1, a2, top});
    EXPECT_EQ(bowl.SetCCW(), 1);
    EXPECT_EQ(bowl.SegmentList, (std::vector<CFEMSegment*>{a1, a2, top}));
    EXPECT_EQ(bowl.DirectionList, (std::vector<int>{0, 0, 1}));

    CFEMCurve bowlClockwise = CurveOf({top, a2, a1});
    // Walked from top, the directions are 0, 1, 1. Turning that round gives the same lists as the
    // bowl above, so only the return value tells that a reversal took place.
    EXPECT_EQ(bowlClockwise.SetCCW(), 0);
    EXPECT_EQ(bowlClockwise.SegmentList, (std::vector<CFEMSegment*>{a1, a2, top}));
    EXPECT_EQ(bowlClockwise.DirectionList, (std::vector<int>{0, 0, 1}));
}

TEST(FEMCurve, SetCCWWithTwoSegments)
{
    Geometry g;
    CFEMNodeHelper* p = g.Node(1, 0);
    CFEMNodeHelper* m1 = g.Node(0, 1);
    CFEMNodeHelper* q = g.Node(-1, 0);
    CFEMNodeHelper* m2 = g.Node(0, -1);
    // Two half circles, both running counter-clockwise about the centre: both forwards.
    CFEMSegment* upper = g.Arc(p, m1, q);
    CFEMSegment* lower = g.Arc(q, m2, p);
    CFEMCurve circle = CurveOf({upper, lower});
    // Deliberately wrong start values, so the zeros expected below cannot be left over from
    // CurveOf. With two segments both join the same two nodes, so matching nodes alone cannot
    // settle the directions.
    circle.DirectionList = {1, 1};
    EXPECT_EQ(circle.SetCCW(), 1);
    EXPECT_EQ(circle.SegmentList, (std::vector<CFEMSegment*>{upper, lower}));
    EXPECT_EQ(circle.DirectionList, (std::vector<int>{0, 0}));

    // A half circle given clockwise is stored counter-clockwise by the arc itself.
    CFEMSegment* lowerGivenClockwise = g.Arc(p, m2, q);
    CFEMCurve circle2 = CurveOf({upper, lowerGivenClockwise});
    EXPECT_EQ(circle2.SetCCW(), 1);
    EXPECT_EQ(circle2.DirectionList, (std::vector<int>{0, 0}));

    // Half disc: the arc forwards, the chord p -> q backwards.
    CFEMSegment* chord = g.Line(p, q);
    CFEMCurve halfDisc = CurveOf({chord, upper});
    EXPECT_EQ(halfDisc.SetCCW(), 1);
    EXPECT_EQ(halfDisc.SegmentList, (std::vector<CFEMSegment*>{chord, upper}));
    // Counter-clockwise, the flat side runs from (-1, 0) to (1, 0), against the chord's own p to
    // q. The segment order is kept and only the direction changes.
    EXPECT_EQ(halfDisc.DirectionList, (std::vector<int>{1, 0}));
}

TEST(FEMCurve, SetCCWRefusesWhatIsNotOneClosedChain)
{
    Geometry g;
    CFEMNodeHelper* a = g.Node(0, 0);
    CFEMNodeHelper* b = g.Node(1, 0);
    CFEMNodeHelper* c = g.Node(0, 1);
    CFEMNodeHelper* d = g.Node(2, 2);
    CFEMNodeHelper* e = g.Node(3, 2);
    CFEMSegment* ab = g.Line(a, b);
    CFEMSegment* bc = g.Line(b, c);
    CFEMSegment* ca = g.Line(c, a);

    struct Case
    {
        const char* name;
        std::vector<CFEMSegment*> segments;
    };
    // In the third case a, b, c closes while the line c-d is still unused. In the fourth, d-e
    // shares no node with c, where the walk stands. In the last, every segment connects, but the
    // walk ends at d and not back at a.
    const Case cases[] = {
        {"empty curve", {}},
        {"single segment", {ab}},
        {"closes before the last segment", {ab, bc, ca, g.Line(c, d)}},
        {"a segment that connects to nothing", {ab, bc, g.Line(d, e)}},
        {"open chain", {ab, bc, g.Line(c, d)}},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.name);
        CFEMCurve curve = CurveOf(k.segments);
        // CurveOf sets all directions to 0, which a walk that gave up halfway could also have
        // written. Starting from 1 makes such a partial change visible.
        curve.DirectionList.assign(curve.DirectionList.size(), 1);
        const CurveState s = StateOf(curve);
        EXPECT_EQ(curve.SetCCW(), -1);
        ExpectUnchanged(curve, s);
    }

    // Segments without nodes listed, or nodes without segments.
    CFEMCurve noNodes;
    // The lists are filled directly and not through AddSegment, so NodeList stays empty. The three
    // lines do form a closed triangle, so the missing nodes are the only reason to refuse.
    noNodes.SegmentList = {ab, bc, ca};
    noNodes.DirectionList = {0, 0, 0};
    EXPECT_EQ(noNodes.SetCCW(), -1);
    EXPECT_EQ(noNodes.SegmentList.size(), 3u);
}
