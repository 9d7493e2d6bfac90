#include "FEMFrontGenerator.h"
#include "FEMAllocation.h"

#include "FEMBoundary.h"
#include "FEMCancelProbe.h"
#include "FEMCurve.h"
#include "FEMElement.h"
#include "FEMFront.h"
#include "FEMFrontEdge.h"
#include "FEMFrontNode.h"
#include "FEMNode.h"
#include "FEMNodeHelper.h"
#include "FEMRegion.h"
#include "FEMSegment.h"
#include "GridmoraInData.h"
#include "GridmoraOutData.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>

CFEMFrontGenerator::CFEMFrontGenerator() : ElementLimit(0) {}

CFEMFrontGenerator::~CFEMFrontGenerator() {}

int CFEMFrontGenerator::Generate(CGridmoraInData* in, CGridmoraOutData* out)
{
    if (!in || !out)
        return 0;

    // Element limit between 50000 and 51500.
    const double r1 = Random.Next();
    const double b = 1000.0 * (50.0 + r1 / CFEMRandom::RandMax);
    const double r2 = Random.Next();
    ElementLimit = static_cast<int>(b + 500.0 * r2 / CFEMRandom::RandMax);

    // Region groups, boundary set-up and division.
    BuildRegionGroups(in);
    PrepareBoundaries(in, out);
    // A boundary of more nodes than the limit has elements cannot be meshed within it.
    BoundaryNodeLimit = ElementLimit;
    DivideBoundaries(in, out);

    // Every region with its own front.
    int result = BoundaryNodesExceeded ? -1 : 1;
    int elementCounter = 0;
    for (size_t i = 0; i < RegionGroups.size() && result == 1; ++i)
        result = MeshRegion(i, in, out, elementCounter);

    // A failed run leaves no mesh behind.
    if (result != 1)
    {
        DumpMesh(out);
        for (CFEMElement* e : out->ElementList)
            out->DeleteElement(e);
        for (CFEMNode* n : out->NodeList)
            out->DeleteNode(n);
        for (CFEMBoundary* bd : out->BoundaryList)
            out->DeleteBoundary(bd);
        out->ElementList.clear();
        out->NodeList.clear();
        out->BoundaryList.clear();
        // The curves would otherwise keep pointers to the deleted boundaries.
        if (in->CurveList)
            for (CFEMCurve* c : *in->CurveList)
                if (c)
                    c->BoundaryList.clear();
        PointNodes.assign(PointNodes.size(), nullptr);
        SegmentNodes.assign(SegmentNodes.size(), {});
    }

    // The size table holds this run's model only.
    SizeTable.Clear();
    return result;
}

int CFEMFrontGenerator::MeshRegion(size_t group, CGridmoraInData* in, CGridmoraOutData* out, int& elementCounter)
{
    const std::vector<CFEMCurve*>& curves = RegionGroups[group];
    CFEMCurve* outer = curves.front();
    const size_t S = SegmentNodes.size();

    // Box of the outer curve.
    double minX, minY, maxX, maxY;
    CurveBox(outer, minX, minY, maxX, maxY);

    // The front from the boundary chains, the region on the left.
    CFEMFront* front = new CFEMFront(minX, minY, maxX, maxY);
    // A cancel leaves through an exception: the front goes with it.
    std::unique_ptr<CFEMFront> frontOwner(front);
    std::vector<CFEMFrontEdge*> initial;
    // The output's boundaries by number, in list order.
    std::unordered_map<int, std::vector<CFEMBoundary*>> boundaries;
    for (CFEMBoundary* bd : out->BoundaryList)
        if (bd)
            boundaries[bd->GetNumber()].push_back(bd);
    for (size_t k = 0; k < curves.size(); ++k)
    {
        CFEMCurve* c = curves[k];
        const bool hole = k > 0;
        std::unordered_set<CFEMBoundary*> held(c->BoundaryList.begin(), c->BoundaryList.end());
        for (size_t m = 0; m < c->SegmentList.size(); ++m)
        {
            CFEMSegment* s = c->SegmentList[m];
            if (!s)
                continue;
            const int index = s->GetNumber() - 1;
            if (index < 0 || static_cast<size_t>(index) >= S)
                continue;
            if (hole && CurveCounts[index] != 1)
                continue;
            const auto found = boundaries.find(s->GetNumber());
            if (found != boundaries.end())
                for (CFEMBoundary* bd : found->second)
                    if (held.insert(bd).second)
                        c->BoundaryList.push_back(bd);
            const int direction = m < c->DirectionList.size() ? c->DirectionList[m] : 0;
            const bool forward = (!hole && direction == 0) || (hole && direction == 1);
            AddChainEdges(front, SegmentNodes[index], forward, initial);
        }
    }

    // A region without boundary edges, or with chains that do not close, cannot be closed.
    if (initial.empty() || !CFEMFront::IsClosed(initial))
        return 0;

    front->Initialise(&initial);

    // Close the shortest edge until the front is empty.
    CFEMRegion* region = group < out->RegionList.size() ? out->RegionList[group] : nullptr;
    const unsigned row = static_cast<unsigned>(std::max(0, outer->GetNumber()));
    int result = 1;
    while (front->HasEdges())
    {
        CFEMCancelProbe::Check(out->ElementList.size());
        CFEMFrontEdge* e = front->NextEdge();
        if (!e)
        {
            result = 0;
            break;
        }
        CFEMFrontNode* a = e->FirstNode;
        CFEMFrontNode* b = e->SecondNode;
        double x, y, h;
        e->IdealPoint(&SizeTable, row, GrowthRatio, &Random, x, y, h);
        CFEMNode* n = RequireAllocated(out->AddNode(x, y, ++NodeCounter));
        CFEMFrontNode* c = front->FindCandidate(n, h);
        if (!c || (c->MeshNode != n && !front->CanClose(c)))
        {
            out->DeleteNode(n);
            --NodeCounter;
            result = 0;
            break;
        }
        // Closing edges may take front nodes with them: keep the mesh nodes.
        CFEMNode* an = a->MeshNode;
        CFEMNode* bn = b->MeshNode;
        CFEMNode* cn = c->MeshNode;
        if (cn != n)
        {
            front->ToggleEdge(a, c);
            front->ToggleEdge(c, b);
            out->DeleteNode(n);
            --NodeCounter;
        }
        else
        {
            front->AddEdge(a, c, true);
            front->AddEdge(c, b, true);
            out->NodeList.push_back(n);
        }
        AddTriangle(out, an, bn, cn, region, ++elementCounter);
        front->RemoveCurrentEdge();
        if (static_cast<long long>(out->ElementList.size()) > ElementLimit)
        {
            result = -1;
            break;
        }
    }

    if (result != 1)
        front->Dump(false);
    initial.clear();
    return result;
}

void CFEMFrontGenerator::DumpMesh(CGridmoraOutData* out)
{
    WriteMeshDump(out, "Results_Mesh.mh2");
}
