/*
 * Gathers elements around mesh nodes, matches nodes and edges to boundaries, solves small dense
 * systems and forms the matrices and loads of single triangles. Nothing is kept between calls:
 * results go into the caller's lists and arrays, and the mesh and the assembler are only read.
 * Patches grow through one chain, from GrowSmallPatches over AddPatchElements to
 * AddNodeElementsOfRegion, which refuses duplicates. AxisymTriangleSystem builds on
 * AxisymTriangleStiffness and then adds source and edge loads, using the classes and fluxes that
 * the assembler must already hold. Region numbers and unknowns count from 1, while the arrays they
 * index count from 0.
 */
#include "FEMTaskTools.h"

#include "FEMBoundary.h"
#include "FEMElement.h"
#include "FEMNode.h"
#include "FEMRegion.h"
#include "FEMSegment.h"
#include "FEMSegmentArc.h"
#include "FEMSystemAssembler.h"

#include <algorithm>
#include <cmath>

bool HasElementCorners(const CFEMElement* element)
{
    return element && element->Node1 && element->Node2 && element->Node3;
}

// Corners (0,0), (2,0), (0,1) give 2 * 1 - 0 * 0 = 2, twice the area of 1; exchanging two corners
// gives -2. The corners are dereferenced unchecked, so HasElementCorners has to hold first.
double ElementDoubleArea(const CFEMElement* e)
{
    return (e->Node2->X - e->Node1->X) * (e->Node3->Y - e->Node1->Y) -
           (e->Node3->X - e->Node1->X) * (e->Node2->Y - e->Node1->Y);
}

uint64_t UndirectedEdgeKey(int a, int b)
{
    // Ordering the ends first makes (7, 3) and (3, 7) share one key, with 3 in the upper half and
    // 7 in the lower.
    if (a > b)
        std::swap(a, b);
    // The step through uint32_t keeps a negative number from sign-extending over the other half of
    // the key.
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

void FindMinMaxIndex(int n, const double* values, int* minIndex, int* maxIndex)
{
    if (n < 1 || !values || !minIndex || !maxIndex)
        return;
    int low = 0;
    int high = 0;
    // Strict comparisons keep the first index on ties: 3, 1, 1, 3 gives minimum 1 and maximum 0.
    for (int i = 1; i < n; ++i)
    {
        if (values[i] < values[low])
            low = i;
        if (values[i] > values[high])
            high = i;
    }
    *minIndex = low;
    *maxIndex = high;
}

// The box is only ever widened, so the caller has to start it from a real point or from an
// inverted range.
void UpdateElementMinMaxXY(CFEMElement* element, double& minX, double& minY, double& maxX,
                           double& maxY)
{
    if (!element)
        return;
    CFEMNode* corners[3] = {element->Node1, element->Node2, element->Node3};
    for (CFEMNode* node : corners)
    {
        if (!node)
            continue;
        minX = std::min(minX, node->X);
        minY = std::min(minY, node->Y);
        maxX = std::max(maxX, node->X);
        maxY = std::max(maxY, node->Y);
    }
}

namespace
{
// A linear search, so gathering costs grow with the square of the list length; it suits the short
// lists around a node.
bool Holds(const std::vector<CFEMElement*>& list, CFEMElement* element)
{
    return std::find(list.begin(), list.end(), element) != list.end();
}

// An element without a region counts as number 0, which therefore never matches a patch, whose
// numbers start at 1.
int RegionNumber(const CFEMElement* element)
{
    return element && element->Region ? element->Region->GetNumber() : 0;
}
} // namespace

void AddNodeElements(CFEMNode* node, std::vector<CFEMElement*>& list)
{
    if (!node)
        return;
    for (CFEMElement* element : node->ElementList)
        if (element && !Holds(list, element))
            list.push_back(element);
}

void AddNodeElementsOfRegion(CFEMNode* node, int regionNumber, std::vector<CFEMElement*>& list)
{
    if (!node)
        return;
    for (CFEMElement* element : node->ElementList)
        if (element && RegionNumber(element) == regionNumber && !Holds(list, element))
            list.push_back(element);
}

void AddUniqueAbscissa(double s, CFEMBoundary* boundary,
                       std::vector<std::pair<double, CFEMBoundary*>>& list)
{
    // The entry already present wins: after 0.5, a value of 0.5 + 5e-9 is dropped together with
    // its boundary.
    for (const auto& entry : list)
        if (std::fabs(s - entry.first) < 1e-8)
            return;
    list.emplace_back(s, boundary);
}

CFEMBoundary* FindBoundaryOfNode(CFEMNode* node)
{
    if (!node)
        return nullptr;
    for (CFEMBoundary* boundary : node->BoundaryList)
        if (boundary && boundary->IsEmptyBoundCond() == 0)
            return boundary;
    return nullptr;
}

namespace
{
const double kTolerance = 1e-8;
// Rounded to ten decimals; the error of about 2e-11 is far below kTolerance, so it cannot change
// the comparisons of angles.
const double kTwoPi = 6.2831853072;

// Angle of q about the arc's centre measured from the arc's middle, in [-pi, pi):
// free of the cut at +-pi that the arc may cross.
double ArcAngle(const CFEMSegmentArc* arc, const CFEMNode* q)
{
    const double d = std::atan2(q->Y - arc->GetCenterPointY(), q->X - arc->GetCenterPointX()) -
                     arc->GetMiddleAngle();
    // Subtracts the nearest whole number of turns. With the middle at 3.0 and q at -3.0, d is
    // -6.0, the floor gives -1, and the result is about 0.283, the short way across the cut.
    return d - kTwoPi * std::floor(d / kTwoPi + 0.5);
}

// No other node of the boundary lies between the two along its segment. The node
// list is not kept in order along the segment (refinement appends midpoints), so
// the test goes by position; a boundary without a straight or arc segment falls
// back to the order of its node list.
bool AreNeighbours(const CFEMBoundary* boundary, const CFEMNode* a, const CFEMNode* b)
{
    const std::vector<CFEMNode*>& list = boundary->NodeList;
    const CFEMSegment* segment = boundary->GetSegment();
    const int type = segment ? segment->GetType() : 0;
    if (type == 1)
    {
        const double dx = b->X - a->X, dy = b->Y - a->Y;
        const double L2 = dx * dx + dy * dy;
        // Written as a negation so that coincident nodes and NaN coordinates are both turned away
        // before the division by L2.
        if (!(L2 > 0.0))
            return false;
        for (const CFEMNode* q : list)
        {
            if (!q || q == a || q == b)
                continue;
            // Position of q projected on the line from a to b, 0 at a and 1 at b. For a = (0,0)
            // and b = (2,0), a node at (1,0) has t = 0.5 and separates them, while one at (3,0)
            // has t = 1.5 and does not. The distance from the line is not tested, so this relies
            // on the nodes lying on the segment.
            const double t = ((q->X - a->X) * dx + (q->Y - a->Y) * dy) / L2;
            if (t > kTolerance && t < 1.0 - kTolerance)
                return false;
        }
        return true;
    }
    if (type == 2)
    {
        const auto* arc = static_cast<const CFEMSegmentArc*>(segment);
        const double pa = ArcAngle(arc, a), pb = ArcAngle(arc, b);
        // The interval is drawn in at both ends so that a node coinciding with a or b does not
        // count as lying between them.
        const double lo = std::min(pa, pb) + kTolerance, hi = std::max(pa, pb) - kTolerance;
        for (const CFEMNode* q : list)
        {
            if (!q || q == a || q == b)
                continue;
            const double pq = ArcAngle(arc, q);
            if (lo < pq && pq < hi)
                return false;
        }
        return true;
    }
    for (size_t i = 0; i + 1 < list.size(); ++i)
        if ((list[i] == a && list[i + 1] == b) || (list[i] == b && list[i + 1] == a))
            return true;
    return false;
}
} // namespace

CFEMBoundary* FindBoundaryOfEdge(CFEMNode* a, CFEMNode* b)
{
    if (!a || !b)
        return nullptr;
    // Sharing a boundary is not enough: two nodes of one boundary can be joined by an edge that
    // skips a node between them, and such an edge is not part of the boundary.
    for (CFEMBoundary* first : a->BoundaryList)
    {
        if (!first || first->IsEmptyBoundCond() != 0)
            continue;
        for (CFEMBoundary* second : b->BoundaryList)
            if (second == first && AreNeighbours(first, a, b))
                return first;
    }
    return nullptr;
}

void GetPolynomialBasis(int degree, double x, double y, double* basis)
{
    if (!basis || (degree != 2 && degree != 3))
        return;
    // The six terms of degree 2 are a prefix of those of degree 3, so coefficients keep their
    // places. At (2, 3) the terms are 1, 2, 3, 4, 6, 9 and then 8, 12, 18, 27.
    basis[0] = 1.0;
    basis[1] = x;
    basis[2] = y;
    basis[3] = x * x;
    basis[4] = x * y;
    basis[5] = y * y;
    if (degree == 3)
    {
        basis[6] = x * x * x;
        basis[7] = x * x * y;
        basis[8] = x * y * y;
        basis[9] = y * y * y;
    }
}

void AddPatchElements(CFEMNode* node, int regionIndex,
                      std::vector<std::vector<CFEMElement*>>& patches)
{
    if (!node || regionIndex < 0 || regionIndex >= static_cast<int>(patches.size()))
        return;
    AddNodeElementsOfRegion(node, regionIndex + 1, patches[regionIndex]);
}

void GrowSmallPatches(CFEMNode* node, std::vector<std::vector<CFEMElement*>>& patches)
{
    const int R = static_cast<int>(patches.size());
    for (int r = 0; r < R; ++r)
    {
        // The size is taken before growing, so only the original elements spread to their
        // neighbours. Each patch is widened once and may still be small afterwards, for instance
        // when its region has few elements.
        const int c = static_cast<int>(patches[r].size());
        if (c == 1)
        {
            CFEMElement* only = patches[r][0];
            CFEMNode* corners[3] = {only->Node1, only->Node2, only->Node3};
            for (CFEMNode* corner : corners)
                if (corner != node)
                    AddPatchElements(corner, r, patches);
        }
        else if (c == 2 || c == 3)
        {
            for (int k = 0; k < c; ++k)
            {
                // The pointer is copied out because the calls below append to this same patch and
                // may move its storage.
                CFEMElement* element = patches[r][k];
                AddPatchElements(element->Node1, r, patches);
                AddPatchElements(element->Node2, r, patches);
                AddPatchElements(element->Node3, r, patches);
            }
        }
    }
}

void SortColumn(int* values, int first, int count)
{
    if (!values || count < 2)
        return;
    std::sort(values + first, values + first + count);
}

// Elimination and the right sides advance together, so no factors are stored and the matrix cannot
// be reused for another solve. For rows (0, 2) and (4, 0) with right side (6, 8), the rows are
// exchanged first and the result is (2, 3); without pivoting the first step would divide by 0.
bool SolveDenseLU(int n, double* a, double* rhs1, double* rhs2)
{
    if (n < 1 || !a || !rhs1)
        return false;
    double largest = 0.0;
    for (int i = 0; i < n * n; ++i)
        largest = std::max(largest, std::fabs(a[i]));
    // A pivot this small against the matrix is a singular system in practice.
    const double threshold = 1e-13 * largest;
    for (int k = 0; k < n; ++k)
    {
        int pivot = k;
        for (int i = k + 1; i < n; ++i)
            if (std::fabs(a[i * n + k]) > std::fabs(a[pivot * n + k]))
                pivot = i;
        double p = a[pivot * n + k];
        // The negated test also refuses NaN and the all-zero matrix, where the threshold is itself
        // 0 and a plain "less than" would let the pivot pass.
        if (!(std::fabs(p) > threshold) || !std::isfinite(p))
            return false;
        if (pivot != k)
        {
            for (int j = 0; j < n; ++j)
                std::swap(a[k * n + j], a[pivot * n + j]);
            std::swap(rhs1[k], rhs1[pivot]);
            if (rhs2)
                std::swap(rhs2[k], rhs2[pivot]);
        }
        for (int i = k + 1; i < n; ++i)
        {
            double factor = a[i * n + k] / p;
            if (factor == 0.0)
                continue;
            for (int j = k + 1; j < n; ++j)
                a[i * n + j] -= factor * a[k * n + j];
            a[i * n + k] = 0.0;
            rhs1[i] -= factor * rhs1[k];
            if (rhs2)
                rhs2[i] -= factor * rhs2[k];
        }
    }
    // Runs from the last row upwards, because row i needs the entries after i, which by then hold
    // solution values instead of right sides.
    for (int i = n - 1; i >= 0; --i)
    {
        double s1 = rhs1[i];
        double s2 = rhs2 ? rhs2[i] : 0.0;
        for (int j = i + 1; j < n; ++j)
        {
            s1 -= a[i * n + j] * rhs1[j];
            if (rhs2)
                s2 -= a[i * n + j] * rhs2[j];
        }
        rhs1[i] = s1 / a[i * n + i];
        if (rhs2)
            rhs2[i] = s2 / a[i * n + i];
    }
    return true;
}

CFEMElement* LocateElement(std::vector<CFEMElement*>& elements, double x, double y,
                           double tolerance, int regionNumber)
{
    for (CFEMElement* element : elements)
    {
        if (!element)
            continue;
        if (regionNumber != 0 && RegionNumber(element) != regionNumber)
            continue;
        // The first hit ends the search, so a point on an edge shared by two elements, or within
        // the tolerance of both, goes to the one earlier in the list.
        if (element->PtInElement(x, y, tolerance) == 1)
            return element;
    }
    return nullptr;
}

namespace
{
// Size of the fixed stack arrays below; the functions using them check their node counts against
// it before writing.
const int kMaxElementNodes = 16;
}

double ElementQuadraticForm(int n, const double* S, const int* unknowns, const double* solution,
                            int count)
{
    if (n < 1 || n > kMaxElementNodes || !S || !unknowns || !solution)
        return 0.0;
    double U[kMaxElementNodes];
    for (int k = 0; k < n; ++k)
    {
        const int u = unknowns[k] - 1;
        // Unknown 0 becomes -1 here and reads as 0. With S = (1, -1, -1, 1), unknowns 1 and 0 and
        // the single solution value 3, U is (3, 0) and the form is 9.
        U[k] = u >= 0 && u < count ? solution[u] : 0.0;
    }
    double form = 0.0;
    for (int i = 0; i < n; ++i)
    {
        double sum = 0.0;
        for (int j = 0; j < n; ++j)
            sum += S[i * n + j] * U[j];
        form += U[i] * sum;
    }
    return form;
}

// Sums nine integer tables, one for each pair of angle corner and radius corner, with x serving as
// the radius. S is overwritten in full. D must not be 0, and n is not checked here.
void AxisymTriangleStiffness(const AxisymTriangleTables& tables, const CFEMElement* element,
                             double D, double* S)
{
    const int n = tables.n;
    const int* T = tables.stiffness;
    const double x[3] = {element->Node1->X, element->Node2->X, element->Node3->X};
    const double y[3] = {element->Node1->Y, element->Node2->Y, element->Node3->Y};
    // corner dot products (P2 - P1).(P3 - P1), (P1 - P2).(P3 - P2), (P1 - P3).(P2 - P3)
    double d[3];
    for (int k = 0; k < 3; ++k)
    {
        const int a = (k + 1) % 3, b = (k + 2) % 3;
        d[k] = (x[a] - x[k]) * (x[b] - x[k]) + (y[a] - y[k]) * (y[b] - y[k]);
    }
    const int block = n * n;
    const double scale = 1.0 / (tables.stiffnessDivisor * D);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
        {
            const int ij = i * n + j;
            double sum = 0.0;
            for (int k = 0; k < 3; ++k)
            {
                // The table for angle corner k and radius corner r starts at (3k + r) * n * n.
                // With n = 3, k = 2 and r = 1 that is 63, so entry i = 1, j = 2 is at 68.
                const int* Tk = T + 3 * k * block + ij;
                sum += d[k] * (x[0] * Tk[0] + x[1] * Tk[block] + x[2] * Tk[2 * block]);
            }
            S[ij] = scale * sum;
        }
}

void AxisymTriangleSystem(const AxisymTriangleTables& tables, const CFEMElement* element,
                          double D, double eps, const double* rho, const int* t,
                          const CFEMSystemAssembler& assembler, double s, double* K, double* f)
{
    const int nodes = tables.n;
    // Too large a table leaves K and f as they were, which is why the caller has to clear them
    // beforehand.
    if (nodes < 1 || nodes > kMaxElementNodes || tables.edgeCount > kMaxElementNodes)
        return;
    AxisymTriangleStiffness(tables, element, D, K);
    for (int i = 0; i < nodes * nodes; ++i)
        K[i] *= eps;

    const int block = nodes * nodes;
    const int* M = tables.mass;
    const double r[3] = {element->Node1->X, element->Node2->X, element->Node3->X};
    const int n = assembler.GetUnknownCount();
    // The full radius-weighted integral of N_i rho_h, as the field equation asks.
    const double load = (0.5 * D / tables.massDivisor) / s;
    for (int i = 0; i < nodes; ++i)
    {
        double sum = 0.0;
        for (int j = 0; j < nodes; ++j)
        {
            const int ij = i * nodes + j;
            sum += (r[0] * M[ij] + r[1] * M[block + ij] + r[2] * M[2 * block + ij]) * rho[j];
        }
        f[i] = load * sum;
    }

    // The order of these pairs has to match the rows of tables.edgeNodes, otherwise an edge would
    // get another edge's length and radii.
    static const int kEdgeEnds[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    const int count = tables.edgeCount;
    const int last = count - 1;
    const int* E = tables.edge;
    CFEMNode* corner[3] = {element->Node1, element->Node2, element->Node3};
    for (int k = 0; k < 3; ++k)
    {
        // the second node of an edge is the one whose class flags it
        const int* local = tables.edgeNodes + k * count;
        // Testing the second node decides for the whole edge, so the tables need at least two
        // nodes an edge. An unknown out of range leaves the edge without flux.
        const int flag = t[local[1]] - 1;
        if (flag < 0 || flag >= n || assembler.m_Class[flag] != CFEMSystemAssembler::ClassFlux)
            continue;
        CFEMNode* a = corner[kEdgeEnds[k][0]];
        CFEMNode* b = corner[kEdgeEnds[k][1]];
        const double L = std::hypot(b->X - a->X, b->Y - a->Y);
        double g[kMaxElementNodes];
        for (int j = 0; j < count; ++j)
        {
            const int u = t[local[j]] - 1;
            // A node of the edge that has another class, or no valid unknown, enters the
            // interpolated flux as 0.
            g[j] = u >= 0 && u < n && assembler.m_Class[u] == CFEMSystemAssembler::ClassFlux
                       ? assembler.m_Flux[u]
                       : 0.0;
        }
        const double scale = (L / tables.edgeDivisor) / s;
        for (int i = 0; i < count; ++i)
        {
            double sum = 0.0;
            // weight of the first corner: the block; of the second: the block reversed
            for (int j = 0; j < count; ++j)
                sum += (a->X * E[i * count + j] + b->X * E[(last - i) * count + (last - j)]) *
                       g[j];
            // Added to the source load already in f, and a corner between two flux edges collects
            // from both.
            f[local[i]] += scale * sum;
        }
    }
}

void GetErrorRatios(const std::vector<double>& densities, double error, double energy, double area,
                    double maxErrorPercent, bool finiteRatios, std::vector<double>* ratios, double* estimate)
{
    // With error 1, energy 99, area 4 and a goal of 5 %, this is 10 * 0.05 / 2 = 0.25. A density
    // of 0.5 then has ratio 2 and raises the estimate to 10 %.
    const double admissible =
        area > 0.0 ? std::sqrt(error + energy) * maxErrorPercent * 0.01 / std::sqrt(area) : 0.0;
    // Without field energy (or without an error goal) the ratios are not defined: 0.
    const bool defined = admissible > 0.0 && std::isfinite(admissible);
    double largest = 0.0;
    ratios->reserve(densities.size());
    // Ratios are appended in the order of the densities, so the list has to come in empty if its
    // indices are to match the elements.
    for (double density : densities)
    {
        double ratio = defined ? density / admissible : 0.0;
        if (finiteRatios && !std::isfinite(ratio))
            ratio = 0.0;
        ratios->push_back(ratio);
        // A NaN ratio loses this comparison and leaves the estimate alone, whereas an infinite
        // one, possible without finiteRatios, makes it infinite.
        largest = std::max(largest, maxErrorPercent * ratio);
    }
    if (estimate)
        *estimate = largest;
}
