// A coaxial line through the solver library: the gap a <= r <= b between two
// circles, filled with a dielectric, is meshed and solved by CSoltrane, and its
// capacitance per metre is printed beside the formula 2 pi eps0 epsr / ln(b/a).
//
//   CoaxCapacitance [a b epsr]   (radii in metres; defaults 1 mm, 3 mm, 2.2)
//
// Exit status 0 when the two agree within 0.05 %, 1 when they do not, 2 when a
// step fails. The solver writes its time logs into the current folder.

#include "FEMBoundCondition1ord.h"
#include "FEMCapacitanceData.h"
#include "FEMCurve.h"
#include "FEMInputData.h"
#include "FEMNodeHelper.h"
#include "FEMRegion.h"
#include "FEMSegmentArc.h"
#include "FEMSolverData.h"
#include "Soltrane.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
const double kPi = 3.14159265358979323846;
const double kEps0 = 8.854187817e-12;

// A circle of radius r about the origin as one curve of two arcs (its segments
// come next in the model's numbering); region is null for a conductor.
CFEMCurve* AddCircle(CFEMInputData& model, double r, CFEMRegion* region, CFEMCurve* parent)
{
    const double xy[4][2] = {{r, 0}, {0, r}, {-r, 0}, {0, -r}};
    std::vector<CFEMNodeHelper*> p;
    for (const double* c : xy)
    {
        p.push_back(new CFEMNodeHelper(static_cast<int>(model.NodeList.size()) + 1, c[0], c[1]));
        model.NodeList.push_back(p.back());
    }
    const int s = static_cast<int>(model.SegmentList.size());
    CFEMSegment* upper = new CFEMSegmentArc(s + 1, p[0], p[1], p[2]);
    CFEMSegment* lower = new CFEMSegmentArc(s + 2, p[2], p[3], p[0]);
    model.SegmentList.push_back(upper);
    model.SegmentList.push_back(lower);
    CFEMCurve* curve = new CFEMCurve(region, parent, static_cast<int>(model.CurveList.size()) + 1);
    curve->AddSegment(upper, 0);
    curve->AddSegment(lower, 0);
    model.CurveList.push_back(curve);
    return curve;
}
} // namespace

int main(int argc, char** argv)
{
    double a = 1e-3;
    double b = 3e-3;
    double epsr = 2.2;
    if (argc == 4)
    {
        a = std::atof(argv[1]);
        b = std::atof(argv[2]);
        epsr = std::atof(argv[3]);
    }
    if (!(a > 0.0 && b > a && epsr > 0.0))
    {
        std::fprintf(stderr, "usage: CoaxCapacitance [a b epsr] with 0 < a < b, epsr > 0\n");
        return 2;
    }

    // The model: the outer circle (segments 1, 2) bounds the dielectric, the inner
    // one (segments 3, 4) is the hole of the inner conductor.
    CFEMInputData model;
    model.ModelName = "coax";
    CFEMRegion* gap = new CFEMRegion(1, epsr, 1, 0, 0, 0, 0, 0);
    model.RegionList.push_back(gap);
    CFEMCurve* outer = AddCircle(model, b, gap, nullptr);
    AddCircle(model, a, nullptr, outer);
    model.FEMElementOrder = 3;
    model.MeshData.SetMeshDensity(4.0);
    model.GlobalUnitsData.SetCapacitanceUnitsCoef(1e-12);

    CSoltrane solver;
    if (solver.CreateNewProblem(&model) != 1 || solver.CreateMesh(0) != 1)
    {
        std::fprintf(stderr, "the coax could not be meshed\n");
        return 2;
    }

    // One conductor (the inner circle) against the zero potential of the outer one.
    CFEMCapacitanceData request;
    request.m_TaskKind = 0;
    request.m_ElementOrder = 3;
    request.m_SolverData.SetSolverPrecision(1e-12);
    request.m_SolverData.SetAdaptiveSolver(0);
    request.m_Conductors = {{3, 4}};
    request.m_ZeroBoundaries = {1, 2};
    if (solver.GetCapacitance(&request) != 1 || request.m_Capacitance.size() != 1)
    {
        std::fprintf(stderr, "the capacitance solve failed\n");
        return 2;
    }

    const double computed = request.m_Capacitance[0];
    const double formula = 2.0 * kPi * kEps0 * epsr / std::log(b / a) / 1e-12;
    const double difference = (computed - formula) / formula;
    std::printf("coax a = %g m, b = %g m, epsr = %g\n", a, b, epsr);
    std::printf("computed  C = %.6f pF/m\n", computed);
    std::printf("2 pi eps / ln(b/a) = %.6f pF/m\n", formula);
    std::printf("difference %.4f %%\n", 100.0 * difference);
    return std::fabs(difference) <= 0.0005 ? 0 : 1;
}
