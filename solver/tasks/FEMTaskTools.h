#pragma once

#include "SoltraneExport.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

class CFEMBoundary;
class CFEMElement;
class CFEMNode;
class CFEMSystemAssembler;

// List, range and look-up helpers shared by the field tasks.

// Whether the element and its three corners are there.
SOLTRANE_API bool HasElementCorners(const CFEMElement* element);
// Signed double area of the element's corner triangle (counter-clockwise positive).
SOLTRANE_API double ElementDoubleArea(const CFEMElement* element);
// One key for the edge between nodes a and b, whichever way round.
SOLTRANE_API uint64_t UndirectedEdgeKey(int a, int b);

// Index of the first minimum and of the first maximum of n values (n at least 1).
SOLTRANE_API void FindMinMaxIndex(int n, const double* values, int* minIndex, int* maxIndex);
// Widens the box by the element's three corners; a null element changes nothing.
SOLTRANE_API void UpdateElementMinMaxXY(CFEMElement* element, double& minX, double& minY,
                                        double& maxX, double& maxY);
// Appends the node's adjacent elements (of one region number) not yet in the list.
SOLTRANE_API void AddNodeElements(CFEMNode* node, std::vector<CFEMElement*>& list);
SOLTRANE_API void AddNodeElementsOfRegion(CFEMNode* node, int regionNumber,
                                          std::vector<CFEMElement*>& list);
// Appends (s, boundary) unless an entry lies within 1e-8 of s.
SOLTRANE_API void AddUniqueAbscissa(double s, CFEMBoundary* boundary,
                                    std::vector<std::pair<double, CFEMBoundary*>>& list);

// The first mesh boundary of the node's list that carries a condition; null if none.
SOLTRANE_API CFEMBoundary* FindBoundaryOfNode(CFEMNode* node);
// The first boundary (a's list order, then b's) shared by both nodes that carries
// a condition and on which no other of its nodes lies between the two along its
// segment (in its node list when it has no straight or arc segment); null if none.
SOLTRANE_API CFEMBoundary* FindBoundaryOfEdge(CFEMNode* a, CFEMNode* b);

// Complete polynomial basis of degree 2 (6 terms) or 3 (10 terms) at (x, y); any
// other degree leaves the basis untouched.
SOLTRANE_API void GetPolynomialBasis(int degree, double x, double y, double* basis);
// Appends to patches[regionIndex] each element adjacent to the node whose region
// number is regionIndex + 1 and that the list does not hold yet.
SOLTRANE_API void AddPatchElements(CFEMNode* node, int regionIndex,
                                   std::vector<std::vector<CFEMElement*>>& patches);
// Widens the small patches around a node: a patch of one element takes in the
// elements around its other two corners, one of two or three elements those
// around all their corners (AddPatchElements, each patch in its own region).
SOLTRANE_API void GrowSmallPatches(CFEMNode* node,
                                   std::vector<std::vector<CFEMElement*>>& patches);

// Sorts values[first .. first + count - 1] ascending.
SOLTRANE_API void SortColumn(int* values, int first, int count);

// Solves the dense n x n system (row-major, overwritten) by LU with partial
// pivoting for one or two right sides (rhs2 may be null), in place. False (and
// the right sides left undefined) when a pivot is zero against the matrix
// (below 1e-13 of its largest entry) or not finite.
SOLTRANE_API bool SolveDenseLU(int n, double* matrix, double* rhs1, double* rhs2);

// The refinement ratios of the elements from their error densities and the
// totals of the field: the admissible density is maxErrorPercent % of
// sqrt((error + energy) / area), a ratio is a density against it, and every
// ratio is 0 when that is not positive and finite. With finiteRatios a ratio
// that is not finite counts as 0. The estimate (may be null) is the largest
// ratio in percent.
SOLTRANE_API void GetErrorRatios(const std::vector<double>& densities, double error, double energy,
                                 double area, double maxErrorPercent, bool finiteRatios,
                                 std::vector<double>* ratios, double* estimate);

// The first element of the list (of that region number; 0 for any region) that
// contains (x, y); null when none does.
SOLTRANE_API CFEMElement* LocateElement(std::vector<CFEMElement*>& elements, double x, double y,
                                        double tolerance, int regionNumber);

// Quadratic form U^T S U of an element's n values (S row-major n x n, n at most 16);
// an unknown outside 1 .. count takes the value 0.
SOLTRANE_API double ElementQuadraticForm(int n, const double* S, const int* unknowns,
                                         const double* solution, int count);

// Integer tables of an axisymmetric triangle of n nodes (edgeCount nodes per edge).
struct AxisymTriangleTables
{
    int n;
    const int* stiffness;      // [3][3][n][n]: angle corner, radius weight corner, i, j
    double stiffnessDivisor;
    const int* mass;           // [3][n][n]: radius weight corner, i, j
    double massDivisor;
    int edgeCount;
    const int* edgeNodes;      // [3][edgeCount]: local nodes of edges 1-2, 1-3, 2-3
    const int* edge;           // [edgeCount][edgeCount]: weight of the edge's first corner
    double edgeDivisor;
};

// The radius-weighted stiffness (row-major n x n) without the material factor, the
// double area D taken as given.
SOLTRANE_API void AxisymTriangleStiffness(const AxisymTriangleTables& tables,
                                          const CFEMElement* element, double D, double* S);
// The element system: K the stiffness times eps, f the radius-weighted load of the
// source values rho (one a node) plus that of the flux edges, both divided by s.
// K and f are expected cleared; n at most 16.
SOLTRANE_API void AxisymTriangleSystem(const AxisymTriangleTables& tables,
                                       const CFEMElement* element, double D, double eps,
                                       const double* rho, const int* unknowns,
                                       const CFEMSystemAssembler& assembler, double s,
                                       double* K, double* f);

// Little-endian fields of the results blocks: 4-byte integers and 8-byte doubles.
inline void PutInt32LE(unsigned char* p, int32_t v)
{
    uint32_t u = static_cast<uint32_t>(v);
    p[0] = static_cast<unsigned char>(u);
    p[1] = static_cast<unsigned char>(u >> 8);
    p[2] = static_cast<unsigned char>(u >> 16);
    p[3] = static_cast<unsigned char>(u >> 24);
}

inline int32_t GetInt32LE(const unsigned char* p)
{
    uint32_t u = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                 (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    int32_t v;
    std::memcpy(&v, &u, 4);
    return v;
}

inline void PutDoubleLE(unsigned char* p, double d)
{
    uint64_t u;
    std::memcpy(&u, &d, 8);
    for (int i = 0; i < 8; ++i)
        p[i] = static_cast<unsigned char>(u >> (8 * i));
}

inline double GetDoubleLE(const unsigned char* p)
{
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i)
        u |= static_cast<uint64_t>(p[i]) << (8 * i);
    double d;
    std::memcpy(&d, &u, 8);
    return d;
}
