#pragma once

#include "FEMTaskTools.h"

#include <cmath>
#include <cstddef>
#include <vector>

// The sums of an element-wise error estimate: each element's error density
// sqrt(error / area), and over all elements the error, the field energy and the
// area, turned into refinement ratios at the end (GetErrorRatios).
class CFEMErrorSums
{
public:
    explicit CFEMErrorSums(size_t elements) : m_Densities(elements, 0.0) {}

    void Add(size_t element, double energy, double error, double area)
    {
        m_Densities[element] = area > 0.0 ? std::sqrt(error) / std::sqrt(area) : 0.0;
        m_Energy += energy;
        m_Error += error;
        m_Area += area;
    }
    void GetRatios(double maxErrorPercent, bool finiteRatios, std::vector<double>* ratios,
                   double* estimate) const
    {
        GetErrorRatios(m_Densities, m_Error, m_Energy, m_Area, maxErrorPercent, finiteRatios, ratios,
                       estimate);
    }

private:
    std::vector<double> m_Densities;
    double m_Energy = 0.0;
    double m_Error = 0.0;
    double m_Area = 0.0;
};
