#pragma once

#include "GridmoraExport.h"

#include <cstddef>
#include <memory>
#include <vector>

class CFEMGridSizeFunction;

// The grid-size functions in force while a mesh is made, by row: the region table by the
// number of a region's outer curve, the boundary table by segment number; row 0 applies
// everywhere. The table owns its functions.
class GRIDMORA_API CFEMGridSizeTable
{
public:
    CFEMGridSizeTable();
    virtual ~CFEMGridSizeTable();

    CFEMGridSizeTable(const CFEMGridSizeTable&) = delete;
    CFEMGridSizeTable& operator=(const CFEMGridSizeTable&) = delete;

    // Deletes every function of both tables and removes all rows.
    void Clear();
    // Appends f to the row of its region number, adding empty rows up to it.
    void AddRegionFunction(CFEMGridSizeFunction* f);
    void AddBoundaryFunction(CFEMGridSizeFunction* f);

    int GetRegionRowCount() const;
    int GetRegionRowSize(unsigned row) const;
    CFEMGridSizeFunction* GetRegionFunction(int row, int column) const;
    int GetBoundaryRowCount() const;
    int GetBoundaryRowSize(unsigned row) const;
    CFEMGridSizeFunction* GetBoundaryFunction(int row, int column) const;

    // Boundary row `boundaryRow` also uses the functions region row `regionRow` holds now, as
    // if each had been cloned into it; the region row keeps them, and functions added to it
    // later stay out of the boundary row.
    void LinkRegionRow(unsigned boundaryRow, unsigned regionRow);
    int GetBoundaryLinkCount(unsigned row) const;
    // Functions held by both tables.
    size_t GetFunctionCount() const;

    // h lowered by the functions of the row and of row 0 (h = -1: no size yet).
    double GetRegionSize(double& x, double& y, unsigned row, double h);
    double GetBoundarySize(double& x, double& y, unsigned row, double h);
    // Boundary table with the boundary row, then region table with the region row.
    double GetSize(double& x, double& y, unsigned regionRow, unsigned boundaryRow, double h);

    std::vector<std::vector<CFEMGridSizeFunction*>> RegionFunctions;
    std::vector<std::vector<CFEMGridSizeFunction*>> BoundaryFunctions;

    // Spatial index over the growing functions of a long row; it skips the functions that
    // cannot lower the running size at a point, so the sizes are the same as with the plain scan.
    class RowIndex;

    // Whether long rows are searched through their index (the plain scan gives the same sizes).
    bool IndexedRows;

private:
    static void AddFunction(std::vector<std::vector<CFEMGridSizeFunction*>>& table, CFEMGridSizeFunction* f);
    double TableSize(std::vector<std::vector<CFEMGridSizeFunction*>>& table,
                     std::vector<std::unique_ptr<RowIndex>>& indexes, std::vector<unsigned>& queries, double& x,
                     double& y, unsigned row, double h);
    double RowSize(std::vector<std::vector<CFEMGridSizeFunction*>>& table,
                   std::vector<std::unique_ptr<RowIndex>>& indexes, std::vector<unsigned>& queries, double& x,
                   double& y, unsigned row, double h);
    // h lowered by the region functions linked to a boundary row.
    double LinkedSize(double& x, double& y, unsigned row, double h);
    static void Invalidate(std::vector<std::unique_ptr<RowIndex>>& indexes, const CFEMGridSizeFunction* f);

    // A region row seen from a boundary row: its first Count functions.
    struct RowLink
    {
        unsigned Row;
        size_t Count;
    };
    std::vector<std::vector<RowLink>> m_boundaryLinks;

    // Queries per row while its index is not built (a row asked rarely is scanned).
    std::vector<unsigned> m_regionQueries;
    std::vector<unsigned> m_boundaryQueries;

    std::vector<std::unique_ptr<RowIndex>> m_regionIndexes;
    std::vector<std::unique_ptr<RowIndex>> m_boundaryIndexes;
};
