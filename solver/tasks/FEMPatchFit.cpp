#include "FEMPatchFit.h"

#include "FEMElement.h"
#include "FEMNode.h"
#include "FEMTaskTools.h"

#include <algorithm>
#include <cmath>

CFEMPatchFit::CFEMPatchFit(int degree, double x0, double y0, double h)
    : m_Degree(degree), m_Terms(degree == 3 ? 10 : 6), m_X0(x0), m_Y0(y0), m_H(h), m_SumX(0.0),
      m_SumY(0.0), m_Samples(0)
{
    std::fill(m_Normal, m_Normal + 100, 0.0);
    std::fill(m_Cx, m_Cx + 10, 0.0);
    std::fill(m_Cy, m_Cy + 10, 0.0);
}

double CFEMPatchFit::GetPatchSize(const CFEMNode* node, const std::vector<CFEMElement*>& patch)
{
    double h = 0.0;
    for (const CFEMElement* element : patch)
    {
        const CFEMNode* corners[3] = {element->Node1, element->Node2, element->Node3};
        for (const CFEMNode* corner : corners)
            h = std::max(h, std::max(std::fabs(corner->X - node->X), std::fabs(corner->Y - node->Y)));
    }
    return h > 0.0 ? h : 1.0;
}

void CFEMPatchFit::AddSample(double x, double y, double ex, double ey)
{
    double P[10];
    GetPolynomialBasis(m_Degree, (x - m_X0) / m_H, (y - m_Y0) / m_H, P);
    for (int i = 0; i < m_Terms; ++i)
    {
        for (int j = 0; j < m_Terms; ++j)
            m_Normal[i * m_Terms + j] += P[i] * P[j];
        m_Cx[i] += ex * P[i];
        m_Cy[i] += ey * P[i];
    }
    m_SumX += ex;
    m_SumY += ey;
    ++m_Samples;
}

bool CFEMPatchFit::Solve()
{
    if (SolveDenseLU(m_Terms, m_Normal, m_Cx, m_Cy))
        return true;
    std::fill(m_Cx, m_Cx + m_Terms, 0.0);
    std::fill(m_Cy, m_Cy + m_Terms, 0.0);
    if (m_Samples > 0)
    {
        m_Cx[0] = m_SumX / m_Samples;
        m_Cy[0] = m_SumY / m_Samples;
    }
    return false;
}

void CFEMPatchFit::Evaluate(double x, double y, double& ex, double& ey) const
{
    double P[10];
    GetPolynomialBasis(m_Degree, (x - m_X0) / m_H, (y - m_Y0) / m_H, P);
    ex = 0.0;
    ey = 0.0;
    for (int i = 0; i < m_Terms; ++i)
    {
        ex += m_Cx[i] * P[i];
        ey += m_Cy[i] * P[i];
    }
}
