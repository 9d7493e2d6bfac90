/*
 * Sets up and solves the normal equations of the patch fit. Samples are summed first; Solve then
 * works on the matrix and both right-hand sides together, and the coefficients end up in m_Cx and
 * m_Cy, where Evaluate reads them.
 */
#include "FEMPatchFit.h"

#include "FEMElement.h"
#include "FEMNode.h"
#include "FEMTaskTools.h"

#include <algorithm>
#include <cmath>

CFEMPatchFit::CFEMPatchFit(int degree, double x0, double y0, double h)
    : m_Terms(degree == 3 ? 10 : 6), m_X0(x0), m_Y0(y0), m_H(h), m_SumX(0.0), m_SumY(0.0), m_Samples(0)
{
    // Only the first 36 or 100 entries are used, as rows are packed m_Terms wide.
    std::fill(m_Normal, m_Normal + m_Terms * m_Terms, 0.0);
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

bool CFEMPatchFit::Solve()
{
    if (SolveDenseLU(m_Terms, m_Normal, m_Cx, m_Cy))
        return true;
    // With only the constant term left, Evaluate gives the mean everywhere: ex samples 2 and 4
    // give 3.
    std::fill(m_Cx, m_Cx + m_Terms, 0.0);
    std::fill(m_Cy, m_Cy + m_Terms, 0.0);
    if (m_Samples > 0)
    {
        m_Cx[0] = m_SumX / m_Samples;
        m_Cy[0] = m_SumY / m_Samples;
    }
    return false;
}
