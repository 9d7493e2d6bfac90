/*
 * Holds the state and helpers common to the field tasks: references to the problem's mesh lists,
 * the element table and unknown map, and defaults for operations a task may not offer. The lattice
 * helpers work together: one makes barycentric points, one joins them into triangles by index, and
 * one places them on an element. The remaining look-ups forward to free functions.
 */
#include "FEMTask.h"

#include "FEMElement.h"
#include "FEMNode.h"
#include "FEMTaskTools.h"

// The lists are bound by reference, so they must outlive the task. The element table receives the
// address of m_ElementCount, so both must stay members of the same object, which copying would
// break.
CFEMTask::CFEMTask(std::vector<CFEMNode*>* nodes, std::vector<CFEMElement*>* elements,
                   std::vector<CFEMCurve*>* curves, std::vector<CFEMRegion*>* regions,
                   std::vector<CFEMBoundary*>* boundaries, CFEMGlobalUnitsData* units)
    : m_Nodes(*nodes), m_Elements(*elements), m_Curves(*curves), m_Regions(*regions),
      m_Boundaries(*boundaries), m_UnknownCount(0),
      m_RegionCount(static_cast<int>(regions->size())), m_ElementCount(0),
      m_ElementUnknowns(&m_ElementCount), m_UnknownMap(nullptr), m_TaskKind(0), m_Order(0),
      m_NodesPerElement(0), m_Tolerance(1e-6), m_Units(units)
{
}

CFEMTask::~CFEMTask() { ClearTables(); }

int CFEMTask::SaveResults(std::ostream&) { return 0; }

int CFEMTask::LoadResults(std::istream&) { return 0; }

int CFEMTask::GetSolverOutcome(int* iterations, double* residual)
{
    if (iterations)
        *iterations = 0;
    if (residual)
        *residual = 0.0;
    return -1;
}

double CFEMTask::GetShapeValueXY(CFEMElement*, int, double, double) { return 0.0; }

double CFEMTask::GetShapeValue(int, double, double, double) { return 0.0; }

void CFEMTask::GetLatticeNodeXY(CFEMElement*, int, double&, double&) {}

void CFEMTask::ClearTables()
{
    // Cleared while m_ElementCount still has its old value, since the table was given that
    // counter's address.
    m_ElementUnknowns.Clear();
    // The map must come from new[]. Resetting it to null lets the destructor run this again after
    // an explicit call.
    delete[] m_UnknownMap;
    m_UnknownMap = nullptr;
    m_UnknownCount = 0;
    m_RegionCount = 0;
    m_ElementCount = 0;
}

void CFEMTask::GetTaskStatistics(CFEMTaskStatistics* statistics)
{
    if (statistics)
        *statistics = m_Statistics;
}

void CFEMTask::FindMinMax(int n, double* values, double* minimum, double* maximum)
{
    if (n < 1 || !values || !minimum || !maximum)
        return;
    // Seeding from the first value makes the result right for all-negative data. Comparisons with
    // NaN are false, so a NaN is passed over unless it comes first, where it becomes both results.
    double low = values[0];
    double high = values[0];
    for (int i = 1; i < n; ++i)
    {
        if (values[i] < low)
            low = values[i];
        if (values[i] > high)
            high = values[i];
    }
    *minimum = low;
    *maximum = high;
}

// For p = 2 the rows are (1,0,0), (.5,.5,0), (.5,0,.5), (0,1,0), (0,.5,.5), (0,0,1): corner 1, two
// middles, corner 2, a middle, corner 3. This is also the local order of the quadratic element
// table. The caller allocates the rows.
void CFEMTask::MakeLatticeSimplexCoordinates(int p, double** lattice)
{
    if (p <= 0 || !lattice)
        return;
    int k = 0;
    for (int i = 0; i <= p; ++i)
    {
        for (int j = 0; j <= i; ++j, ++k)
        {
            lattice[k][0] = static_cast<double>(p - i) / p;
            lattice[k][1] = static_cast<double>(i - j) / p;
            lattice[k][2] = static_cast<double>(j) / p;
        }
    }
}

void CFEMTask::MakeSubTriangleIndices(int p, int** triangles)
{
    if (p <= 0 || !triangles)
        return;
    int t = 0;
    for (int j = 0; j < p; ++j)
    {
        // Row j of the lattice starts at point a and row j + 1 at point b, and the strip between
        // them has 2j + 1 triangles. For p = 2 the result is (0,1,2), (1,3,4), (1,4,2), (2,4,5).
        int a = j * (j + 1) / 2;
        int b = (j + 1) * (j + 2) / 2;
        for (int k = 0; k <= 2 * j; ++k, ++t)
        {
            if (k % 2 == 0)
            {
                triangles[t][0] = a + k / 2;
                triangles[t][1] = b + k / 2;
                triangles[t][2] = b + k / 2 + 1;
            }
            else
            {
                triangles[t][0] = a + (k - 1) / 2;
                triangles[t][1] = b + (k + 1) / 2;
                triangles[t][2] = a + (k + 1) / 2;
            }
        }
    }
}

void CFEMTask::LatticeToXY(CFEMElement* element, int n, double** points, double* x, double* y)
{
    if (!element || n <= 0 || !points || !x || !y || !element->Node1 || !element->Node2 ||
        !element->Node3)
        return;
    double x1 = element->Node1->X, y1 = element->Node1->Y;
    double x2 = element->Node2->X, y2 = element->Node2->Y;
    double x3 = element->Node3->X, y3 = element->Node3->Y;
    for (int i = 0; i < n; ++i)
    {
        // The weights follow the order Node1, Node2, Node3, so (.5, .5, 0) lands midway between
        // the first two corners.
        const double* L = points[i];
        x[i] = L[0] * x1 + L[1] * x2 + L[2] * x3;
        y[i] = L[0] * y1 + L[1] * y2 + L[2] * y3;
    }
}

// The leading :: selects the free function; without it the name would resolve to this member and
// call itself without end. The same holds for the forwarders below.
CFEMBoundary* CFEMTask::FindBoundaryOfNode(CFEMNode* node) { return ::FindBoundaryOfNode(node); }

CFEMBoundary* CFEMTask::FindBoundaryOfEdge(CFEMNode* a, CFEMNode* b)
{
    return ::FindBoundaryOfEdge(a, b);
}

void CFEMTask::GetPolynomialBasis(int degree, double x, double y, double* basis)
{
    ::GetPolynomialBasis(degree, x, y, basis);
}

void CFEMTask::AddPatchElements(CFEMNode* node, int regionIndex,
                                std::vector<std::vector<CFEMElement*>>& patches)
{
    ::AddPatchElements(node, regionIndex, patches);
}

void CFEMTask::FindMinMaxIndex(int n, const double* values, int* minIndex, int* maxIndex)
{
    ::FindMinMaxIndex(n, values, minIndex, maxIndex);
}

void CFEMTask::UpdateElementMinMaxXY(CFEMElement* element, double& minX, double& minY,
                                     double& maxX, double& maxY)
{
    ::UpdateElementMinMaxXY(element, minX, minY, maxX, maxY);
}

void CFEMTask::AddNodeElements(CFEMNode* node, std::vector<CFEMElement*>& list)
{
    ::AddNodeElements(node, list);
}

void CFEMTask::AddNodeElementsOfRegion(CFEMNode* node, int regionNumber,
                                       std::vector<CFEMElement*>& list)
{
    ::AddNodeElementsOfRegion(node, regionNumber, list);
}

void CFEMTask::AddUniqueAbscissa(double s, CFEMBoundary* boundary,
                                 std::vector<std::pair<double, CFEMBoundary*>>& list)
{
    ::AddUniqueAbscissa(s, boundary, list);
}
