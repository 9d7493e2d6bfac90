#pragma once

#include "SoltraneExport.h"

#include <vector>

// A colour map of one quantity: per element slot the x, y and value of every
// lattice point, drawn as n x n sub-triangles.
class SOLTRANE_API CFEMSurfacePlotData
{
    // the field tasks fill a map through this
    friend class CFEMSurfacePlotFill;

public:
    CFEMSurfacePlotData();
    // Copies are deep: each object owns its own tables.
    CFEMSurfacePlotData(const CFEMSurfacePlotData& other);
    virtual ~CFEMSurfacePlotData();
    CFEMSurfacePlotData& operator=(const CFEMSurfacePlotData& other);

    void DeleteAllData();
    bool IsEmpty() const;
    int GetElementCount() const;
    int GetSubElementCount(int element);
    bool GetSubElementNode(int element, int subElement, int corner, float& x, float& y,
                           int& colorIndex);
    void SetPaletteColorCount(int count);

    // 0 potential, 1 x component, 2 y component, 3 magnitude of the field
    int m_Quantity;
    // One flag per region number k at k - 1; empty selects every region.
    std::vector<int> m_RegionSelection;
    double m_MinValue;
    double m_MaxValue;
    double m_MinPointX;
    double m_MinPointY;
    double m_MaxPointX;
    double m_MaxPointY;
    double m_MinX;
    double m_MinY;
    double m_MaxX;
    double m_MaxY;
    bool m_IsEmpty;
    int m_Subdivisions;
    int m_PointsPerElement;
    int m_ElementCount;
    // Three lattice-point indices per sub-triangle.
    std::vector<int> m_SubTriangles;
    // Per element slot: 0 when not filled, else the square of its subdivision.
    std::vector<int> m_SubCounts;
    // [lattice point][element slot]
    std::vector<std::vector<float>> m_X;
    std::vector<std::vector<float>> m_Y;
    std::vector<std::vector<float>> m_Values;
    int m_ColorCount;
    double m_ColorScale;

protected:
    void DeleteResults();
    void Initialize(int subdivisions, int elementCount);
    void AddSubElements(int element, int subdivisions, double* x, double* y, double* values);
};
