/*
 * Stores one level's geometry as parallel float arrays: one index across the line arrays is a
 * segment, one index across the fill arrays is a triangle.
 */
#pragma once

#include "SoltraneExport.h"

#include <vector>

// The iso-line segments and band triangles of one contour level.
class SOLTRANE_API CFEMContourLevel
{
public:
    CFEMContourLevel(int percent = 0);
    CFEMContourLevel(const CFEMContourLevel& other);
    virtual ~CFEMContourLevel();
    CFEMContourLevel& operator=(const CFEMContourLevel& other);

    // Position in the plot's value range: 0 is the minimum, 100 the maximum.
    int m_Percent;
    double m_Value;
    std::vector<float> m_LineX1;
    std::vector<float> m_LineY1;
    std::vector<float> m_LineX2;
    std::vector<float> m_LineY2;
    std::vector<float> m_FillX1;
    std::vector<float> m_FillY1;
    std::vector<float> m_FillX2;
    std::vector<float> m_FillY2;
    std::vector<float> m_FillX3;
    std::vector<float> m_FillY3;
};
