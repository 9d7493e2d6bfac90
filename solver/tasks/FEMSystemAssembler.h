#pragma once

#include "SoltraneExport.h"

#include <Eigen/SparseCore>

#include <vector>

class CFEMBoundary;
class CFEMElement;
class CFEMGlobalUnitsData;
class CFEMNode;

// Scratch and steps of a task's assembly that do not depend on the element
// matrices: per-unknown position, boundary and class, the boundary classes and
// values, the merging of equipotential unknowns, the sparsity pattern and the
// scatter of one element's matrix and load into the global system.
//
// Unknown classes: 0 free, 1 prescribed value, 2 flux, 4 equipotential.
class SOLTRANE_API CFEMSystemAssembler
{
public:
    enum { ClassFree = 0, ClassValue = 1, ClassFlux = 2, ClassEquipotential = 4 };

    CFEMSystemAssembler();
    virtual ~CFEMSystemAssembler();

    // n unknowns, all free, no boundary, values 0.
    void Reset(int n);
    int GetUnknownCount() const { return static_cast<int>(m_X.size()); }
    // Position and assigned boundary of the 0-based unknown.
    void SetUnknown(int unknown, double x, double y, CFEMBoundary* boundary);

    // Number of distinct element edges.
    static int CountEdges(const std::vector<CFEMElement*>& elements);
    // Quadratic numbering: corners carry the node numbers 1 .. V, edges get V + 1, ...
    // in order of first encounter (elements in list order, edges 1-2, 1-3, 2-3).
    // Fills table[e] (6 entries, local order) for every element row e, resets this
    // object to the unknown count and sets the positions and boundaries (corners by
    // FindBoundaryOfNode, edge middles by FindBoundaryOfEdge). Returns n.
    int NumberQuadratic(const std::vector<CFEMNode*>& nodes,
                        const std::vector<CFEMElement*>& elements, int** table);

    // Boundary classes and values: for each mesh boundary in list order with a
    // condition; kinds 1 (value), 2 and 3 (flux, first value), 4 (equipotential:
    // the unknowns of one condition number map to the smallest of them in map).
    void ClassifyUnknowns(const std::vector<CFEMBoundary*>& boundaries, int* map);

    // Compressed-column pattern: for every element, all pairs of its mapped unknowns,
    // plus every diagonal; values 0. table rows hold 1-based unknowns.
    static void BuildPattern(int n, int elementCount, int nodesPerElement, int* const* table,
                             const int* map, Eigen::SparseMatrix<double>& matrix);

    // Scatters one element: K (m x m, row-major) and load f over the element's row of
    // 1-based unknowns, with prescribed values moved to the right side, prescribed rows
    // set to the identity and the rows of equipotential slaves to x = 0.
    void AddElement(const int* row, int m, const double* K, const double* f, const int* map,
                    Eigen::SparseMatrix<double>& matrix, Eigen::VectorXd& rightSide) const;

    // Reference to entry (i, j) of the pattern; null when it is not in the pattern.
    static double* FindEntry(Eigen::SparseMatrix<double>& matrix, int i, int j);

    // s = voltage coefficient * length coefficient * EPS0 / charge coefficient
    // (EPS0 for missing units).
    static double SourceScale(const CFEMGlobalUnitsData* units);

    std::vector<double> m_X;
    std::vector<double> m_Y;
    std::vector<CFEMBoundary*> m_Boundary;
    std::vector<unsigned char> m_Class;
    std::vector<double> m_Prescribed;
    std::vector<double> m_Flux;
};
