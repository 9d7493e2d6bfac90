#pragma once

#include "SoltraneExport.h"

#include <vector>

class CFEMElement;
class CFEMNode;

// The least-squares fit of a two-component field over the patch of a node by a
// complete polynomial of degree 2 (6 terms) or 3 (10 terms) in the local
// coordinates ((x - x0) / h, (y - y0) / h). The quadratic fits scale by the
// patch size (GetPatchSize), which keeps their normal matrix balanced; the cubic
// fit works on the raw offsets (h = 1).
class SOLTRANE_API CFEMPatchFit
{
public:
    CFEMPatchFit(int degree, double x0, double y0, double h);

    // The largest coordinate offset of a corner of the patch's elements from the
    // node; 1 when that is not positive.
    static double GetPatchSize(const CFEMNode* node, const std::vector<CFEMElement*>& patch);

    void AddSample(double x, double y, double ex, double ey)
    {
        if (m_Terms == 6)
            Accumulate<6>(x, y, ex, ey);
        else
            Accumulate<10>(x, y, ex, ey);
    }
    int GetSampleCount() const { return m_Samples; }
    // Solves the normal equations. When they are singular the fit is the mean of
    // the samples (zero without samples) and the result is false.
    bool Solve();
    // The fitted field at (x, y); at the node itself it is the constant terms.
    void Evaluate(double x, double y, double& ex, double& ey) const
    {
        if (m_Terms == 6)
            Sum<6>(x, y, ex, ey);
        else
            Sum<10>(x, y, ex, ey);
    }
    double GetNodeX() const { return m_Cx[0]; }
    double GetNodeY() const { return m_Cy[0]; }

private:
    // The basis of GetPolynomialBasis (1, x, y, x^2, xy, y^2, x^3, x^2 y, x y^2, y^3)
    // at the local coordinates of (x, y), for 6 or 10 terms.
    template <int Terms> void Basis(double x, double y, double* P) const
    {
        const double u = (x - m_X0) / m_H;
        const double v = (y - m_Y0) / m_H;
        P[0] = 1.0;
        P[1] = u;
        P[2] = v;
        P[3] = u * u;
        P[4] = u * v;
        P[5] = v * v;
        if (Terms == 10)
        {
            P[6] = u * u * u;
            P[7] = u * u * v;
            P[8] = u * v * v;
            P[9] = v * v * v;
        }
    }
    template <int Terms> void Accumulate(double x, double y, double ex, double ey)
    {
        double P[Terms];
        Basis<Terms>(x, y, P);
        for (int i = 0; i < Terms; ++i)
        {
            for (int j = 0; j < Terms; ++j)
                m_Normal[i * Terms + j] += P[i] * P[j];
            m_Cx[i] += ex * P[i];
            m_Cy[i] += ey * P[i];
        }
        m_SumX += ex;
        m_SumY += ey;
        ++m_Samples;
    }
    template <int Terms> void Sum(double x, double y, double& ex, double& ey) const
    {
        double P[Terms];
        Basis<Terms>(x, y, P);
        ex = 0.0;
        ey = 0.0;
        for (int i = 0; i < Terms; ++i)
        {
            ex += m_Cx[i] * P[i];
            ey += m_Cy[i] * P[i];
        }
    }

    int m_Terms;
    double m_X0;
    double m_Y0;
    double m_H;
    double m_Normal[100];
    double m_Cx[10];
    double m_Cy[10];
    double m_SumX;
    double m_SumY;
    int m_Samples;
};
