// Feeds arbitrary bytes to the results-database loader as a results file.
// A load may fail with any code, but it must not crash or hang, a failed load
// must leave the problem exactly as it was, a load that succeeds must give a
// sound problem (checked here on its own), and a loaded problem must save and
// load again.

#include "FEMBoundCondition.h"
#include "FEMDataBase.h"
#include "FEMElement.h"
#include "FEMNodeHelper.h"
#include "FEMRegion.h"
#include "FEMTask.h"
#include "FEMInputData.h"
#include "FEMMeshExportData.h"
#include "FEMNode.h"
#include "FEMProblem.h"
#include "FEMSegment.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
std::string Base()
{
    // Being static, the path is built once, so each input in a process overwrites the same files,
    // while the process id keeps parallel runs from sharing them.
    static const std::string base =
        (std::filesystem::temp_directory_path() / ("orz-fuzz-" + std::to_string(getpid()))).string();
    return base;
}

bool WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (!file)
        return false;
    // With size 0 the write is skipped and an empty file counts as written. The stream is closed
    // before ok is looked at, so a short write does not leak it, and data that fails to reach the
    // disk at close also gives false.
    bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

// Gathers addresses, not contents: two equal lists mean the same objects are still held in the
// same order, while a change inside a kept object does not show.
std::vector<const void*> Objects(const CFEMProblem& p)
{
    std::vector<const void*> objects{p.m_pTask};
    for (const auto* o : p.m_Points) objects.push_back(o);
    for (const auto* o : p.m_Segments) objects.push_back(o);
    for (const auto* o : p.m_Nodes) objects.push_back(o);
    for (const auto* o : p.m_Elements) objects.push_back(o);
    for (const auto* o : p.m_Boundaries) objects.push_back(o);
    for (const auto* o : p.m_Curves) objects.push_back(o);
    for (const auto* o : p.m_BoundConditions) objects.push_back(o);
    return objects;
}
bool Bounded(double v) { return std::isfinite(v) && std::fabs(v) <= CFEMNodeHelper::MaxCoordinate; }
bool Finite(double v) { return std::isfinite(v) && std::fabs(v) <= CFEMProblem::MaxModelValue; }

// The content a sound results file gives: bounded coordinates, finite values,
// counter-clockwise elements of a conforming mesh, flags that agree with the data.
bool IsSound(CFEMProblem& p)
{
    for (const CFEMNodeHelper* q : p.m_Points)
        if (q && (!Bounded(q->GetX()) || !Bounded(q->GetY())))
            return false;
    for (const CFEMNode* n : p.m_Nodes)
        if (n && (!Bounded(n->X) || !Bounded(n->Y)))
            return false;
    for (CFEMRegion* r : p.m_Regions)
        if (r && (!Finite(r->GetEps()) || !Finite(r->GetMu()) || !Finite(r->GetSigma()) ||
                  !Finite(r->GetLambda()) || !Finite(r->GetSource()) || !Finite(r->GetCoef()) ||
                  !Finite(r->GetValue())))
            return false;
    for (CFEMBoundCondition* c : p.m_BoundConditions)
        if (c && (!Finite(c->GetValue(0, 0, 0.5)) || !Finite(c->GetCoef(0, 0, 0.5)) ||
                  !Finite(c->GetValue2(0, 0, 0.5))))
            return false;
    // Flag and elements must agree both ways: a set flag without elements fails, and so do
    // elements under a cleared flag.
    if ((p.m_IsMesh != 0) != !p.m_Elements.empty())
        return false;
    // Settings the program works with.
    auto positive = [](double v) { return std::isfinite(v) && v > 0.0; };
    const CFEMGlobalUnitsData& u = p.m_GlobalUnits;
    for (double coef : {u.AngleUnitsCoef, u.CapacitanceUnitsCoef, u.ChargeUnitsCoef, u.CurrentUnitsCoef,
                        u.InductanceUnitsCoef, u.LengthUnitsCoef, u.ResistanceUnitsCoef, u.TemperatureUnitsCoef,
                        u.VoltageUnitsCoef})
        if (!positive(coef))
            return false;
    const CFEMSolverData& s = p.m_SolverData;
    const CFEMMeshData& m = p.m_MeshData;
    // Masking with ~1 keeps every bit but the lowest, so only 0 and 1 pass; 2 leaves 2 and is
    // refused. The negated >= also refuses NaN, which a plain < 0.0 would let through, and
    // infinity needs its own test because it satisfies >=.
    if (p.m_ElementOrder < 2 || p.m_ElementOrder > 4 || !positive(s.SolverPrecision) || s.SolverIterations <= 0 ||
        (s.IterativeSolver & ~1) != 0 || (s.AdaptiveSolver & ~1) != 0 || s.AdaptiveMaxElements < 0 ||
        s.AdaptiveMaxIterations < 0 || !(s.AdaptiveMaxErrorPercent >= 0.0) || std::isinf(s.AdaptiveMaxErrorPercent) ||
        m.GridSizeMode < 0 || m.GridSizeMode > 2 || m.MaxElements <= 0 || !positive(m.OtnMinMax) ||
        !positive(m.MeshDensity) || p.m_IsMesh > 1 || p.m_IsTask > 1 || p.m_IsSolved > 1)
        return false;
    // Condition pairs name segments and conditions of the problem.
    std::set<int> segments;
    for (const CFEMSegment* segment : p.m_Segments)
        segments.insert(segment->GetNumber());
    // The first number of a pair is a segment's own number, looked up in the set; the second is a
    // zero-based index, so with three conditions 0 to 2 pass and 3 fails.
    for (const std::pair<int, int>& pair : p.m_SegmentBoundConditions)
        if (!segments.count(pair.first) || pair.second < 0 ||
            pair.second >= static_cast<int>(p.m_BoundConditions.size()))
            return false;
    if (p.m_IsSolved && !p.m_pTask)
        return false;
    // Holds each element side as (from, to) node numbers. Two counter-clockwise neighbours walk
    // their common side in opposite directions: 1,2,3 and 2,1,4 give (1,2) and (2,1). Meeting the
    // same direction twice therefore means a repeated or overlapping element.
    std::set<std::pair<int, int>> directed;
    for (const CFEMElement* e : p.m_Elements)
    {
        const CFEMNode* n[3] = {e->Node1, e->Node2, e->Node3};
        if (!n[0] || !n[1] || !n[2])
            return false;
        // Twice the signed area. Nodes (0,0), (1,0), (0,1) give 1*1 - 0*0 = 1; swapping the last
        // two gives -1. The negated test below refuses clockwise and flat elements as well as NaN.
        const double twice = (n[1]->X - n[0]->X) * (n[2]->Y - n[0]->Y) - (n[2]->X - n[0]->X) * (n[1]->Y - n[0]->Y);
        if (!(twice > 0.0))
            return false;
        // The remainder closes the triangle: for j = 2 the side runs from the third node back to
        // the first. insert reports false in second when the side is already there.
        for (int j = 0; j < 3; ++j)
            if (!directed.insert(std::make_pair(n[j]->Number, n[(j + 1) % 3]->Number)).second)
                return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The problem is told only the project name, so the results file is written under the same
    // base name for the load to find.
    const std::string project = Base() + ".prj";
    const std::string results = Base() + ".orz";
    if (!WriteFile(results, data, size))
        std::abort();

    // The problem takes the file's check value so that loading goes past it.
    unsigned int check = 0;
    // Bytes 8 to 11 are joined lowest first: 01 02 00 00 gives 513. Each byte is widened to
    // unsigned before the shift, since a byte of 128 or more shifted by 24 would not fit a signed
    // int. Shorter input keeps 0.
    if (size >= 12)
        check = static_cast<unsigned int>(data[8]) | (static_cast<unsigned int>(data[9]) << 8) |
                (static_cast<unsigned int>(data[10]) << 16) | (static_cast<unsigned int>(data[11]) << 24);

    CFEMInputData empty;
    CFEMProblem problem(&empty);
    problem.SetProjectName(project.c_str());
    problem.SetCheckSum(check);
    // One node and a set mesh flag give the problem something to lose, so a load that clears it
    // before failing is noticed. The snapshot has to be taken after this and before the load.
    problem.m_Nodes.push_back(new CFEMNode(0.5, 0.25, 1));
    problem.m_IsMesh = 1;
    const std::vector<const void*> before = Objects(problem);

    int result = problem.LoadFromDB();
    if (result != 0)
    {
        if (Objects(problem) != before || problem.GetProblemState() != 1u)
            std::abort();
        return 0;
    }

    if (!IsSound(problem))
        std::abort();
    // Neither the exported mesh nor the state is examined; the calls run that code over the loaded
    // data.
    CFEMMeshExportData mesh;
    problem.GetMesh(&mesh);
    problem.GetProblemState();
    if (problem.SaveToDB() != 0)
        std::abort();
    // A fresh problem with the same name and check value reads what was just saved; here only the
    // return code counts.
    CFEMProblem again(&empty);
    again.SetProjectName(project.c_str());
    again.SetCheckSum(check);
    if (again.LoadFromDB() != 0)
        std::abort();
    return 0;
}
