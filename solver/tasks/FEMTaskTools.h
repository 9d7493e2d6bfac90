#pragma once

#include "SoltraneExport.h"

#include <utility>
#include <vector>

class CFEMBoundary;
class CFEMElement;
class CFEMNode;

// List, range and look-up helpers shared by the field tasks.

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
// a condition and on which the two nodes are neighbours in its node list; null if none.
SOLTRANE_API CFEMBoundary* FindBoundaryOfEdge(CFEMNode* a, CFEMNode* b);

// Complete polynomial basis of degree 2 (6 terms) or 3 (10 terms) at (x, y); any
// other degree leaves the basis untouched.
SOLTRANE_API void GetPolynomialBasis(int degree, double x, double y, double* basis);
// Appends to patches[regionIndex] each element adjacent to the node whose region
// number is regionIndex + 1 and that the list does not hold yet.
SOLTRANE_API void AddPatchElements(CFEMNode* node, int regionIndex,
                                   std::vector<std::vector<CFEMElement*>>& patches);

// Sorts values[first .. first + count - 1] ascending.
SOLTRANE_API void SortColumn(int* values, int first, int count);

// Solves the dense n x n system (row-major, overwritten) by LU with partial
// pivoting for one or two right sides (rhs2 may be null), in place. False (and
// the right sides left undefined) when a pivot is zero against the matrix
// (below 1e-13 of its largest entry) or not finite.
SOLTRANE_API bool SolveDenseLU(int n, double* matrix, double* rhs1, double* rhs2);

// The first element of the list (of that region number; 0 for any region) that
// contains (x, y); null when none does.
SOLTRANE_API CFEMElement* LocateElement(std::vector<CFEMElement*>& elements, double x, double y,
                                        double tolerance, int regionNumber);
