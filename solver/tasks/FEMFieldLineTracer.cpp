/*
 * Traces field lines from the nodes of the requested boundaries by integrating the normalized
 * field direction with adaptive steps. Trace picks the start nodes and regions, TraceLine walks
 * one line, and TakeStep either accepts a step or reports the mesh boundary that stopped it. The
 * walk looks up points in m_Candidates, the elements of the current region around the current
 * element, so this list has to be renewed whenever the element or the region changes. Finished
 * lines get their parameters and go to their bound, and the request is evaluated once after all
 * groups.
 */
#include "FEMFieldLineTracer.h"

#include "FEMBoundary.h"
#include "FEMCurve.h"
#include "FEMEdgeHelper.h"
#include "FEMElement.h"
#include "FEMFieldLine.h"
#include "FEMFieldLinesBound.h"
#include "FEMFieldLinesBoundGroup.h"
#include "FEMFieldLinesData.h"
#include "FEMGlobalUnitsData.h"
#include "FEMLinePlotBuilder.h"
#include "FEMNode.h"
#include "FEMNodeHelper.h"
#include "FEMPlotField.h"
#include "FEMRegion.h"
#include "FEMTask.h"
#include "FEMTaskTools.h"

#include <algorithm>
#include <cmath>

namespace
{
// Cash-Karp tableau.
const double kB[6][5] = {{0, 0, 0, 0, 0},
                         {1.0 / 5, 0, 0, 0, 0},
                         {3.0 / 40, 9.0 / 40, 0, 0, 0},
                         {3.0 / 10, -9.0 / 10, 6.0 / 5, 0, 0},
                         {-11.0 / 54, 5.0 / 2, -70.0 / 27, 35.0 / 27, 0},
                         {1631.0 / 55296, 175.0 / 512, 575.0 / 13824, 44275.0 / 110592,
                          253.0 / 4096}};
// Fifth-order and fourth-order weights for the same six slopes. The difference of the two results
// serves as the error estimate, so no further field evaluations are needed.
const double kC5[6] = {37.0 / 378, 0, 250.0 / 621, 125.0 / 594, 0, 512.0 / 1771};
const double kC4[6] = {2825.0 / 27648, 0, 18575.0 / 48384, 13525.0 / 55296, 277.0 / 14336,
                       1.0 / 4};

// Numbers count from 1 and an empty selection admits every number; otherwise a number beyond the
// list counts as not selected.
bool Selected(const std::vector<int>& selection, int number)
{
    return selection.empty() ||
           (number >= 1 && number <= static_cast<int>(selection.size()) && selection[number - 1] != 0);
}

// The step after an accepted one, from its error measure.
double NextStep(double h, double error)
{
    // The threshold is 0.18 to the fifth power, where 0.9 * error^-0.2 is exactly 5, so growth is
    // capped at fivefold without a jump. The cap also keeps a zero error out of pow. An error of
    // 0.5 gives about 1.03 * h.
    return error > 1.889568e-4 ? 0.9 * h * std::pow(error, -0.2) : 5.0 * h;
}
} // namespace

CFEMFieldLineTracer::CFEMFieldLineTracer(CFEMPlotField* field) : m_Field(field), m_Data(nullptr) {}

CFEMRegion* CFEMFieldLineTracer::StartRegion(std::vector<CFEMCurve*>& curves, CFEMBoundary* boundary)
{
    if (!boundary || !boundary->GetSegment())
        return nullptr;
    CFEMCurve* found[2] = {nullptr, nullptr};
    int count = 0;
    for (CFEMCurve* curve : curves)
    {
        if (!curve)
            continue;
        if (std::find(curve->SegmentList.begin(), curve->SegmentList.end(),
                      boundary->GetSegment()) == curve->SegmentList.end())
            continue;
        found[count++] = curve;
        if (count == 2)
            break;
    }
    CFEMCurve* a = found[0];
    CFEMCurve* b = found[1];
    if (a && a->Parent && a->Parent->Region)
        return a->Parent->Region;
    CFEMRegion* ra = a ? a->Region : nullptr;
    CFEMRegion* rb = b ? b->Region : nullptr;
    if (ra && rb)
        return ra->GetEps() < rb->GetEps() ? ra : rb;
    return ra ? ra : rb;
}

// The first match wins, so a point on a shared edge belongs to whichever element stands earlier in
// the list. Null means that the point is outside the current neighbourhood, not necessarily
// outside the mesh; callers react with a shorter step.
CFEMElement* CFEMFieldLineTracer::Locate(double x, double y) const
{
    for (CFEMElement* e : m_Candidates)
        if (e->PtInElement(x, y, 1e-6))
            return e;
    return nullptr;
}

// Limiting the list to one region makes Locate fail beyond an interface. That failure is what
// leads TakeStep to search for the crossing, so elements of other regions must not get in here.
void CFEMFieldLineTracer::Candidates(CFEMElement* element, int regionNumber)
{
    m_Candidates.clear();
    AddNodeElementsOfRegion(element->Node1, regionNumber, m_Candidates);
    AddNodeElementsOfRegion(element->Node2, regionNumber, m_Candidates);
    AddNodeElementsOfRegion(element->Node3, regionNumber, m_Candidates);
}

// Gives a vector of length 1, turned round for a line that runs against the field. The negated
// test on m rejects a NaN magnitude as well as zero, before the division.
bool CFEMFieldLineTracer::Direction(bool reversed, double x, double y, double& dx, double& dy) const
{
    CFEMElement* e = Locate(x, y);
    if (!e)
        return false;
    double fx = 0.0, fy = 0.0, m = 0.0;
    m_Field->GetLineField(e, x, y, fx, fy, m);
    if (!(m > 0.0))
        return false;
    dx = reversed ? -fx / m : fx / m;
    dy = reversed ? -fy / m : fy / m;
    return true;
}

// The slopes are unit vectors, so h is a length along the line. The caller supplies the first
// slope, and the other five are taken at trial points built from the earlier ones. If one trial
// point has no element or no field, the whole step fails and the outputs stay untouched.
bool CFEMFieldLineTracer::Step(bool reversed, double x, double y, double dx, double dy, double h,
                               double& nx, double& ny, double& ex, double& ey) const
{
    double kx[6] = {dx}, ky[6] = {dy};
    for (int s = 1; s < 6; ++s)
    {
        double px = x, py = y;
        for (int j = 0; j < s; ++j)
        {
            px += h * kB[s][j] * kx[j];
            py += h * kB[s][j] * ky[j];
        }
        if (!Direction(reversed, px, py, kx[s], ky[s]))
            return false;
    }
    double x5 = x, y5 = y, x4 = x, y4 = y;
    for (int s = 0; s < 6; ++s)
    {
        x5 += h * kC5[s] * kx[s];
        y5 += h * kC5[s] * ky[s];
        x4 += h * kC4[s] * kx[s];
        y4 += h * kC4[s] * ky[s];
    }
    nx = x5;
    ny = y5;
    ex = x5 - x4;
    ey = y5 - y4;
    return true;
}

// Adds one entry to each of the five lists, so an index means the same point in all of them. The
// field components are handed back when vx and vy are not null.
void CFEMFieldLineTracer::Append(CFEMFieldLine* line, CFEMElement* element, int r, double x,
                                 double y, double* vx, double* vy)
{
    double u = 0.0, fx = 0.0, fy = 0.0;
    m_Field->GetLinePointValues(element, r, x, y, u, fx, fy);
    line->Points.push_back(CFEMNodeHelper(1, x, y));
    line->Potentials.push_back(u);
    line->Ex.push_back(fx);
    line->Ey.push_back(fy);
    line->Em.push_back(std::sqrt(fx * fx + fy * fy));
    if (vx)
        *vx = fx;
    if (vy)
        *vy = fy;
}

CFEMFieldLine* CFEMFieldLineTracer::TraceLine(CFEMNode* node, CFEMRegion* region, int& number)
{
    CFEMElement* J = node->ElementList.front();
    int regionNumber = region->GetNumber();
    Candidates(J, regionNumber);
    double fx = 0.0, fy = 0.0, m = 0.0;
    m_Field->GetLineField(J, node->X, node->Y, fx, fy, m);
    if (!(m > 0.0))
        return nullptr;
    double dx = fx / m, dy = fy / m;
    CFEMFieldLine* line = new CFEMFieldLine(++number);
    // Frees the unfinished line; failing exits from here on have to go through it, since nobody
    // else holds the pointer yet.
    auto discard = [line]() -> CFEMFieldLine* {
        delete line;
        return nullptr;
    };

    bool reversed = false;
    double h = 0.0, px = 0.0, py = 0.0;
    // The sign found here stays fixed until the line meets an interface and beyond it, while the
    // direction itself is taken afresh from the field at every point.
    if (!FirstPoint(node, J, dx, dy, reversed, h, px, py))
        return discard();

    CFEMElement* previous = nullptr;
    int k = 1;
    for (;;)
    {
        CFEMElement* E = Locate(px, py);
        if (!E)
            return discard();
        // The neighbourhood depends on the element and its region, so it is rebuilt only after a
        // change of element.
        if (E != previous)
        {
            Candidates(E, regionNumber);
            previous = E;
        }
        double vx = 0.0, vy = 0.0;
        Append(line, E, regionNumber - 1, px, py, &vx, &vy);
        double ddx = 0.0, ddy = 0.0;
        m_Field->GetLinePointDirection(vx, vy, ddx, ddy);
        double mm = std::sqrt(ddx * ddx + ddy * ddy);
        if (!(mm > 0.0))
            return discard();
        // The direction is rescaled to length 1 because Step treats h as a distance.
        dx = (reversed ? -ddx : ddx) / mm;
        dy = (reversed ? -ddy : ddy) / mm;

        double error = 0.0, lastError = 0.0, qx = px, qy = py;
        CFEMElement* X = nullptr;
        double cx = 0.0, cy = 0.0;
        const int taken = TakeStep(reversed, px, py, dx, dy, h, error, lastError, qx, qy, X, cx, cy);
        if (taken == 0)
            return discard();
        if (taken == 1)
        {
            // TakeStep may have shortened h, so the next step is scaled from the length that was
            // accepted, not from the one it started with.
            h = NextStep(h, error);
            if (h < 1e-8)
                return discard();
            px = qx;
            py = qy;
            // Together with the lower limit on h this bounds the walk: a line that circles or
            // creeps is dropped after 10000 rounds. Interface crossings count too.
            if (++k >= 10000)
                return discard();
            continue;
        }

        // Crossing of a mesh boundary.
        Append(line, X, regionNumber - 1, cx, cy, nullptr, nullptr);
        // In the first and second tracing the line is complete at the first boundary it meets.
        // Otherwise it goes on when there is an element of another, selected region on the far
        // side.
        if (m_Data->m_IsFirstTracing || m_Data->m_IsSecondTracing)
            break;
        CFEMElement* Y = ElementAcross(X, cx, cy, regionNumber);
        if (!Y || !Selected(m_Data->m_SubdomainSwitches, Y->Region->GetNumber()))
            break;
        regionNumber = Y->Region->GetNumber();
        // The list must belong to the new region before the next round calls Locate, which would
        // otherwise keep searching the region just left.
        Candidates(Y, regionNumber);
        previous = Y;
        // The next round starts at the crossing itself and appends it again with the values of the
        // new region. An interface therefore appears as two points at the same place, one for each
        // side.
        px = cx;
        py = cy;
        // lastError comes from the last step that could be computed. If none could, it is 0 and
        // the step grows fivefold; after a rejected step it is at least 1 and the step shrinks.
        h = NextStep(h, lastError);
        if (h < 1e-8)
            return discard();
        if (++k >= 10000)
            return discard();
    }
    return line;
}

// Both directions are tried with shrinking steps, as a node on a boundary has elements of the
// region on one side. An element size of 0.8 gives h0 = 0.2: along the field the tries run from
// 0.1 down to about 0.0002, against it from 0.2 down to the same length.
bool CFEMFieldLineTracer::FirstPoint(CFEMNode* node, CFEMElement* element, double& dx, double& dy,
                                     bool& reversed, double& h, double& px, double& py) const
{
    // A short step along the field, else against it.
    const double h0 = CFEMLinePlotBuilder::ElementSize(element) * 0.25;
    reversed = false;
    h = h0;
    bool located = false;
    for (int i = 0; i < 10 && !located; ++i)
    {
        h *= 0.5;
        px = node->X + h * dx;
        py = node->Y + h * dy;
        located = Locate(px, py) != nullptr;
    }
    if (!located)
    {
        reversed = true;
        dx = -dx;
        dy = -dy;
        h = h0;
        for (int i = 0; i < 11 && !located; ++i, h *= 0.5)
        {
            px = node->X + h * dx;
            py = node->Y + h * dy;
            located = Locate(px, py) != nullptr;
            // Leaves before the loop halves h again, so that h remains the distance of the point
            // that was found.
            if (located)
                break;
        }
    }
    return located;
}

// Two things shorten the step. Too large an error rescales it and does not count as a failure; a
// trial point without an element or field does. The first three failures halve h, later ones look
// for a boundary on the straight way ahead before halving, and the eleventh gives up.
int CFEMFieldLineTracer::TakeStep(bool reversed, double px, double py, double dx, double dy, double& h,
                                  double& error, double& lastError, double& qx, double& qy, CFEMElement*& X,
                                  double& cx, double& cy) const
{
    // A step with error control; after repeated failures a boundary crossing on the way.
    const double hs = h;
    int failures = 0;
    for (;;)
    {
        double nx, ny, exx, eyy;
        if (Step(reversed, px, py, dx, dy, h, nx, ny, exx, eyy))
        {
            // The error is measured against the step length at entry, which stays the same while h
            // shrinks. With hs = 0.01 a difference of 2e-8 gives 2 and is rejected; below 1e-8 it
            // is accepted.
            error = 1e6 * std::max(std::fabs(exx), std::fabs(eyy)) / hs;
            lastError = error;
            if (error < 1.0)
            {
                qx = nx;
                qy = ny;
                return 1;
            }
            // Shrinks to no less than a tenth at once. An error of 2 gives about 0.76 * h.
            h = std::max(0.9 * h * std::pow(error, -0.25), 0.1 * h);
            continue;
        }
        if (++failures > 10)
            return 0;
        if (failures <= 3)
        {
            h *= 0.5;
            continue;
        }
        // The probe is a straight line of length h along the starting direction, which stands in
        // for the curved way on this short distance.
        if (FindCrossing(px, py, px + h * dx, py + h * dy, X, cx, cy))
            return 2;
        h *= 0.5;
    }
}

bool CFEMFieldLineTracer::FindCrossing(double px, double py, double ex2, double ey2, CFEMElement*& X,
                                       double& cx, double& cy) const
{
    // The first mesh-boundary edge of the candidates that the way from p to e crosses.
    CFEMEdgeHelper way(px, py, ex2, ey2);
    for (CFEMElement* c : m_Candidates)
    {
        CFEMNode* corners[3] = {c->Node1, c->Node2, c->Node3};
        for (int j = 0; j < 3; ++j)
        {
            CFEMNode* a = corners[j];
            CFEMNode* b = corners[(j + 1) % 3];
            // Edges inside a region have no common boundary at their ends and are passed over, so
            // that they never stop a line.
            if (!a->GetCommonBoundary(b))
                continue;
            double t = 0.0, s = 0.0;
            if (way.GetCross(a->X, a->Y, b->X, b->Y, t, s))
            {
                X = c;
                // t is the fraction of the way at the crossing: going from x = 2 to x = 4 with t =
                // 0.25 gives cx = 2.5.
                cx = px + t * (ex2 - px);
                cy = py + t * (ey2 - py);
                return true;
            }
        }
    }
    return false;
}

// Unlike Candidates, this gathers elements of all regions. At the outer edge of the mesh nothing
// lies across, and the null result ends the line there.
CFEMElement* CFEMFieldLineTracer::ElementAcross(CFEMElement* X, double cx, double cy, int regionNumber) const
{
    // An element of another region at the crossing point, among those around X.
    std::vector<CFEMElement*> around;
    AddNodeElements(X->Node1, around);
    AddNodeElements(X->Node2, around);
    AddNodeElements(X->Node3, around);
    for (CFEMElement* e : around)
        if (e->PtInElement(cx, cy, 1e-6) && e->Region && e->Region->GetNumber() != regionNumber)
            return e;
    return nullptr;
}

// m_Data is set for the duration of this call because TraceLine reads the tracing flags and
// subdomain switches from it.
void CFEMFieldLineTracer::Trace(CFEMFieldLinesData* data)
{
    if (!data || !m_Field || !m_Field->IsReady() || data->m_Groups.empty())
        return;
    CFEMTask* task = m_Field->GetTask();
    if (task->m_Elements.empty())
        return;
    m_Data = data;
    const double Lc = task->m_Units ? task->m_Units->GetLengthUnitsCoef() : 1.0;
    const double Vc = task->m_Units ? task->m_Units->GetVoltageUnitsCoef() : 1.0;
    // Shared by all groups and bounds: a node where two requested boundaries meet starts a line
    // for the first of them only.
    std::vector<char> used(task->m_Nodes.size(), 0);
    for (CFEMFieldLinesBoundGroup* group : data->m_Groups)
    {
        if (!group)
            break;
        // Line numbers start again at 1 in each group and run on through its bounds.
        int number = 0;
        for (CFEMFieldLinesBound* bound : group->m_Bounds)
        {
            if (!bound)
                continue;
            CFEMBoundary* boundary = nullptr;
            for (CFEMBoundary* b : task->m_Boundaries)
                if (b && b->GetNumber() == bound->GetNumber())
                {
                    boundary = b;
                    break;
                }
            if (!boundary)
                continue;
            CFEMRegion* region = StartRegion(task->m_Curves, boundary);
            if (!region)
                continue;
            for (CFEMNode* node : boundary->NodeList)
            {
                if (!node || node->ElementList.empty())
                    continue;
                int index = node->GetNumber() - 1;
                if (index < 0 || index >= static_cast<int>(used.size()) || used[index])
                    continue;
                // Marked before the region is checked, so a node turned down here is not tried
                // again from a later boundary.
                used[index] = 1;
                // The first tracing starts in every region, whatever the subdomain switches say.
                if (!data->m_IsFirstTracing && !Selected(data->m_SubdomainSwitches, region->GetNumber()))
                    continue;
                CFEMFieldLine* line = TraceLine(node, region, number);
                if (!line)
                    continue;
                // A start point and a crossing alone are too few; such a line is deleted and its
                // number is not reused.
                if (line->Points.size() < 3)
                {
                    delete line;
                    continue;
                }
                // A formula takes precedence over the strength method. The choices differ in the
                // method object passed along, and method 0 passes none.
                if (data->m_IsFormula)
                    line->CalcParameters(Lc, Vc, data->m_CurveClass, data->m_MeanStrengthRule,
                                         group->GetBoundType(), group->GetBoundDelta(),
                                         &data->m_MethodFormula);
                else if (data->m_StrengthMethod == 0)
                    line->CalcParameters(Lc, Vc, data->m_CurveClass, data->m_MeanStrengthRule,
                                         group->GetBoundType(), group->GetBoundDelta());
                else if (data->m_StrengthMethod == 1)
                    line->CalcParameters(Lc, Vc, data->m_CurveClass, data->m_MeanStrengthRule,
                                         group->GetBoundType(), group->GetBoundDelta(),
                                         &data->m_MethodVIT);
                else if (data->m_StrengthMethod == 2)
                    line->CalcParameters(Lc, Vc, data->m_CurveClass, data->m_MeanStrengthRule,
                                         group->GetBoundType(), group->GetBoundDelta(),
                                         &data->m_MethodWeidmann);
                bound->AddFieldLine(line);
            }
        }
    }
    // Has to wait until the bounds of every group hold their lines, since it works on the request
    // as a whole.
    data->CalculateMSL();
    m_Data = nullptr;
}
