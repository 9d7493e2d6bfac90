/*
 * Stores sampled values on a triangular lattice shared by all elements and hands them out as
 * coloured triangle corners. Initialize sizes the tables, AddSubElements fills one element slot,
 * and GetSubElementNode finds a corner through the common index table. The value range must be in
 * place before SetPaletteColorCount, which derives the colour scale from it.
 */
#include "FEMSurfacePlotData.h"

#include <cstddef>

CFEMSurfacePlotData::CFEMSurfacePlotData()
    : m_Quantity(0), m_MinValue(0.0), m_MaxValue(0.0), m_MinPointX(0.0), m_MinPointY(0.0),
      m_MaxPointX(0.0), m_MaxPointY(0.0), m_MinX(0.0), m_MinY(0.0), m_MaxX(0.0), m_MaxY(0.0),
      m_IsEmpty(true), m_Subdivisions(0), m_PointsPerElement(0), m_ElementCount(0),
      m_ColorCount(0), m_ColorScale(0.0)
{
}

CFEMSurfacePlotData::CFEMSurfacePlotData(const CFEMSurfacePlotData& other) = default;

CFEMSurfacePlotData::~CFEMSurfacePlotData() { DeleteAllData(); }

CFEMSurfacePlotData& CFEMSurfacePlotData::operator=(const CFEMSurfacePlotData& other) = default;

void CFEMSurfacePlotData::DeleteAllData()
{
    // The region selection and quantity are reset only here; Initialize calls DeleteResults
    // instead, so both survive a new fill.
    m_RegionSelection.clear();
    m_Quantity = 0;
    DeleteResults();
}

void CFEMSurfacePlotData::DeleteResults()
{
    m_SubTriangles.clear();
    m_SubCounts.clear();
    m_X.clear();
    m_Y.clear();
    m_Values.clear();
    m_MinValue = m_MaxValue = 0.0;
    m_MinPointX = m_MinPointY = m_MaxPointX = m_MaxPointY = 0.0;
    m_MinX = m_MinY = m_MaxX = m_MaxY = 0.0;
    m_ColorScale = 0.0;
    m_Subdivisions = 0;
    m_PointsPerElement = 0;
    m_ElementCount = 0;
    m_ColorCount = 0;
    m_IsEmpty = true;
}

void CFEMSurfacePlotData::Initialize(int subdivisions, int elementCount)
{
    DeleteResults();
    // A count that is not positive leaves the map empty, with every table cleared.
    if (subdivisions <= 0 || elementCount <= 0)
        return;
    int n = subdivisions;
    m_Subdivisions = n;
    // Lattice row r holds r + 1 points, so n = 2 gives 1 + 2 + 3 = 6.
    m_PointsPerElement = (n + 1) * (n + 2) / 2;
    m_ElementCount = elementCount;

    // Strip j between lattice rows j and j + 1 holds 2j + 1 sub-triangles.
    m_SubTriangles.reserve(static_cast<std::size_t>(3 * n * n));
    for (int j = 0; j < n; ++j)
    {
        // a and b are the first point indices of rows j and j + 1; the rows start at 0, 1, 3, 6
        // and so on.
        int a = j * (j + 1) / 2;
        int b = (j + 1) * (j + 2) / 2;
        for (int k = 0; k <= 2 * j; ++k)
        {
            // Even k takes one point from row j and two from row j + 1; odd k fills the gap
            // between with two and one. Strip j = 1 gives 1-3-4, 1-4-2 and 2-4-5.
            if (k % 2 == 0)
            {
                m_SubTriangles.push_back(a + k / 2);
                m_SubTriangles.push_back(b + k / 2);
                m_SubTriangles.push_back(b + k / 2 + 1);
            }
            else
            {
                m_SubTriangles.push_back(a + (k - 1) / 2);
                m_SubTriangles.push_back(b + (k + 1) / 2);
                m_SubTriangles.push_back(a + (k + 1) / 2);
            }
        }
    }

    m_SubCounts.assign(static_cast<std::size_t>(elementCount), 0);
    std::size_t points = static_cast<std::size_t>(m_PointsPerElement);
    m_X.assign(points, std::vector<float>(static_cast<std::size_t>(elementCount), 0.0f));
    m_Y.assign(points, std::vector<float>(static_cast<std::size_t>(elementCount), 0.0f));
    m_Values.assign(points, std::vector<float>(static_cast<std::size_t>(elementCount), 0.0f));
}

void CFEMSurfacePlotData::AddSubElements(int element, int subdivisions, double* x, double* y,
                                         double* values)
{
    if (element < 0 || element >= m_ElementCount || !x || !y || !values)
        return;
    m_IsEmpty = false;
    m_SubCounts[static_cast<std::size_t>(element)] = subdivisions * subdivisions;
    // The full lattice is read whatever the element's own subdivision, so each array must hold
    // m_PointsPerElement values.
    for (int p = 0; p < m_PointsPerElement; ++p)
    {
        m_X[static_cast<std::size_t>(p)][static_cast<std::size_t>(element)] = static_cast<float>(x[p]);
        m_Y[static_cast<std::size_t>(p)][static_cast<std::size_t>(element)] = static_cast<float>(y[p]);
        m_Values[static_cast<std::size_t>(p)][static_cast<std::size_t>(element)] =
            static_cast<float>(values[p]);
    }
}

bool CFEMSurfacePlotData::IsEmpty() const { return m_IsEmpty; }

int CFEMSurfacePlotData::GetElementCount() const { return m_ElementCount; }

int CFEMSurfacePlotData::GetSubElementCount(int element)
{
    if (element < 0 || element >= m_ElementCount)
        return 0;
    return m_SubCounts[static_cast<std::size_t>(element)];
}

bool CFEMSurfacePlotData::GetSubElementNode(int element, int subElement, int corner, float& x,
                                            float& y, int& colorIndex)
{
    // On a false return x, y and colorIndex are left untouched.
    if (element < 0 || element >= m_ElementCount)
        return false;
    int count = m_SubCounts[static_cast<std::size_t>(element)];
    if (subElement < 0 || subElement >= count || corner < 0 || corner > 2)
        return false;
    int point;
    if (count == 1)
    {
        // Added as one triangle: the three vertices of the lattice.
        const int vertices[3] = {0, m_PointsPerElement - m_Subdivisions - 1, m_PointsPerElement - 1};
        point = vertices[corner];
    }
    else
    {
        std::size_t index = static_cast<std::size_t>(3 * subElement + corner);
        // An element may be added with a finer subdivision than the lattice, and its count then
        // runs past the index table.
        if (index >= m_SubTriangles.size())
            return false;
        point = m_SubTriangles[index];
    }
    std::size_t p = static_cast<std::size_t>(point);
    std::size_t e = static_cast<std::size_t>(element);
    x = m_X[p][e];
    y = m_Y[p][e];
    // With range 0 to 10 and 5 colours the scale is 0.5: value 10 gives index 4, value 4 gives 1
    // and the minimum gives -1. A scale of 0 gives -1 for every point.
    colorIndex = static_cast<int>((m_Values[p][e] - m_MinValue) * m_ColorScale) - 1;
    return true;
}

void CFEMSurfacePlotData::SetPaletteColorCount(int count)
{
    m_ColorCount = count;
    // A flat range would divide by zero, so its scale is 0. The scale is not updated when the
    // range changes, and Initialize resets it, so this is called after each fill.
    m_ColorScale = m_MaxValue > m_MinValue ? count / (m_MaxValue - m_MinValue) : 0.0;
}
