#include "FEMTaskTools.h"

#include "FEMBoundary.h"
#include "FEMElement.h"
#include "FEMNode.h"
#include "FEMRegion.h"

#include <algorithm>
#include <cmath>

void FindMinMaxIndex(int n, const double* values, int* minIndex, int* maxIndex)
{
    if (n < 1 || !values || !minIndex || !maxIndex)
        return;
    int low = 0;
    int high = 0;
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
bool Holds(const std::vector<CFEMElement*>& list, CFEMElement* element)
{
    return std::find(list.begin(), list.end(), element) != list.end();
}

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
// The two nodes follow each other in the boundary's node list.
bool AreNeighbours(const CFEMBoundary* boundary, const CFEMNode* a, const CFEMNode* b)
{
    const std::vector<CFEMNode*>& list = boundary->NodeList;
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

void SortColumn(int* values, int first, int count)
{
    if (!values || count < 2)
        return;
    std::sort(values + first, values + first + count);
}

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
        if (element->PtInElement(x, y, tolerance) == 1)
            return element;
    }
    return nullptr;
}
