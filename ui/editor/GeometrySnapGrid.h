/*
 * Keeps the grid positions of each axis for Apply, which does nothing until SetGrid has supplied
 * both.
 */
#pragma once

#include "GeometrySnap.h"

#include <vector>

// The nearest node of the axes' grid, at any distance.
class PELLWICK_API CGeometrySnapGrid : public CGeometrySnap
{
public:
    void GetSnapPoint(CGeometryArc* arc) override;
    void GetSnapPoint(CGeometryLine* line) override;
    void Apply() override;

    void SetGrid(const std::vector<double>& positionsX, const std::vector<double>& positionsY);

private:
    static double Nearest(const std::vector<double>& positions, double value);

    // Own copies of the caller's positions; they need not be sorted, as Nearest looks at each one.
    std::vector<double> m_positionsX;
    std::vector<double> m_positionsY;
};
